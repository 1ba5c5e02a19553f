// openExternalUrl as screens call it, wired to the page.
import { openExternalUrlWith } from './external-url';
import { shellInvoke } from './shell-bridge';

/** Opens `url` in a new window without a way back to this page; false when no window could be opened. A window
 * opened with "noopener" cannot be told apart from a blocked one, so the new window is cut loose by hand. */
export function openDetachedWindow(url: string): boolean {
  const opened = window.open('about:blank', '_blank');
  if (!opened) return false;
  try {
    opened.opener = null;
    opened.location.replace(url);
  } catch {
    opened.close();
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
