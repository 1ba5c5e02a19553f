// Opening a link outside the dashboard: through the desktop shell when there is one, else the browser's own way.
// Only web, e-mail, telephone and text-message addresses are opened; a link of any other scheme (file:,
// javascript:, a custom handler) is refused, whoever supplied it. Telephone and text links must be shaped as the
// shell takes them (an optional "+", then a number), so a link the shell would refuse is refused here too.
import type { ShellInvoke } from './shell-bridge';

const OPENABLE = new Set(['http:', 'https:', 'mailto:', 'tel:', 'sms:']);
const DIALLED = /^(tel|sms):\+?\w./;

export function isOpenableUrl(url: string): boolean {
  try {
    const { protocol } = new URL(url);
    if (protocol === 'tel:' || protocol === 'sms:') return DIALLED.test(url);
    return OPENABLE.has(protocol);
  } catch {
    return false;
  }
}

export interface ExternalUrlDeps {
  invoke: ShellInvoke | null;
  openWindow(url: string): boolean;
  navigate(url: string): void;
}

/** Opens `url`; answers false when it was refused. */
export async function openExternalUrlWith(url: string, deps: ExternalUrlDeps): Promise<boolean> {
  if (!isOpenableUrl(url)) return false;
  if (deps.invoke) {
    // The application registers no link opener, so in the shell the first call fails and the shell opens it.
    for (const [cmd, args] of [
      ['plugin:opener|open_url', { url }],
      ['plugin:shell|open', { path: url }],
    ] as const) {
      try {
        await deps.invoke(cmd, args);
        return true;
      } catch {
        // Try the next way.
      }
    }
  }
  if (!deps.openWindow(url)) deps.navigate(url);
  return true;
}
