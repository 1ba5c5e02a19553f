// What the entry-page and provider tests share: a page "in the shell" whose commands are answered from its
// first script on.
import type { CommandHandler } from './harness/fake-shell';
import type { Harness, OpenOptions } from './harness/harness';
import { seedFinishedTour, serveHomeReads, serveShellReads } from './signed-in';

export const inDays = (days: number) => new Date(Date.now() + days * 86_400_000).toISOString();
export const user = { id: 'u1', email: 'a@b.c', role: 'owner', client_id: 'c1' };

/** The shell commands of a page with no stored session and no update on offer. */
export const QUIET_SHELL: Record<string, CommandHandler> = {
  load_dashboard_session: () => null,
  store_dashboard_session: () => null,
  clear_dashboard_session: () => null,
  check_for_updates: () => ({ available: false, version: null, notes: null }),
};

/**
 * Opens `route` in the fake shell with `commands` (over the quiet ones) declared before the page runs: the
 * context starts on a blank page, the handlers go in, then the page loads.
 */
export async function openInShell(
  harness: Harness,
  route: string,
  commands: Record<string, CommandHandler> = {},
  options: Omit<OpenOptions, 'shell'> = {},
) {
  const opened = await harness.open('about:blank', {
    ...options,
    shell: true,
    prepare: async (context) => {
      await seedFinishedTour(context);
      await options.prepare?.(context);
    },
  });
  const shell = opened.shell!;
  for (const [cmd, handler] of Object.entries({ ...QUIET_SHELL, ...commands })) shell.handle(cmd, handler);
  await opened.page.goto(new URL(route, harness.origin).href, { waitUntil: 'load' });
  return { ...opened, shell };
}

/**
 * What the dashboard shell reads once a page lands on a dashboard route, for tests that end there. Declared before
 * each test; a test's own routes for the same paths win.
 */
export function serveDashboardLanding(harness: Harness) {
  harness.api.on('GET', '/v1/dashboard/settings', { json: { client: { id: 'c1', name: 'Acme' }, settings: {} } });
  harness.api.on('GET', '/v1/dashboard/me', { json: user });
  harness.api.on('POST', '/v1/dashboard/auth/refresh', { json: { token: 'tok-2', expires_at: inDays(30) } });
  serveShellReads(harness);
  serveHomeReads(harness);
}

export const commandsOf = (shell: { calls: { cmd: string }[] }) => shell.calls.map((call) => call.cmd);
