// openExternalUrl as screens call it, wired to the page.
import { openExternalUrlWith } from './external-url';
import { shellInvoke } from './shell-bridge';

/** What opening a new window needs of the page. */
export type WindowOpener = Pick<Window, 'open'>;

/**
 * Opens `url` in a new window that has neither a way back to this page nor its address as referrer; false when no
 * window could be opened. Opened so, the browser hands back no window (also when it opened one), so only a page
 * that cannot open windows at all counts as a failure.
 */
export function openDetachedWindow(url: string, page: WindowOpener = window): boolean {
  try {
    page.open(url, '_blank', 'noopener,noreferrer');
  } catch {
    return false;
  }
  return true;
}

export function openExternalUrl(url: string): Promise<boolean> {
  return openExternalUrlWith(url, {
    invoke: shellInvoke(),
    openWindow: openDetachedWindow,
    navigate: (target) => window.location.assign(target),
  });
}
