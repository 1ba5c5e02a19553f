// What the settings screens' browser tests share: opening a screen as a signed-in owner in the desktop shell with
// the settings record served, reading toasts, and finding the requests a screen sent.
import type { Page } from 'playwright-core';
import type { Harness, OpenOptions } from './harness/harness';
import { openDashboard, owner, serveSettings, type TestUser } from './signed-in';

export interface ScreenOptions extends OpenOptions {
  settings?: Record<string, unknown>;
  client?: Record<string, unknown>;
  user?: TestUser;
}

export async function openSettingsScreen(harness: Harness, screen: string, options: ScreenOptions = {}) {
  const { settings = {}, client = { id: 'c1', name: 'Acme' }, user = owner, ...open } = options;
  serveSettings(harness, { client, settings });
  const opened = await openDashboard(harness, `/dashboard/settings/${screen}/`, { shell: true, user, ...open });
  await opened.page.locator(`[data-screen="settings-${screen}"]`).waitFor();
  return opened;
}

export interface ToastSeen {
  kind: string | null;
  title: string;
  description: string | null;
}

/** The toasts on screen, oldest first. */
export async function toasts(page: Page): Promise<ToastSeen[]> {
  return page.locator('[data-toast-region] [role="status"]').evaluateAll((nodes) =>
    nodes.map((node) => {
      const texts = node.querySelectorAll('p');
      return {
        kind: node.getAttribute('data-toast-kind'),
        title: texts[0]?.textContent ?? '',
        description: texts[1]?.textContent ?? null,
      };
    }),
  );
}

/** Waits for a toast with this title and gives it. */
export async function toastTitled(page: Page, title: string): Promise<ToastSeen> {
  await page.locator('[data-toast-region] [role="status"] p:first-child', { hasText: title }).first().waitFor();
  return (await toasts(page)).find((toast) => toast.title === title)!;
}

/** The bodies of the requests to a path and method, as JSON. */
export const bodiesOf = (harness: Harness, method: string, path: string) =>
  harness.api.requests
    .filter((request) => request.method === method && request.path === path)
    .map((request) => (request.body ? request.json() : undefined));

export const countOf = (harness: Harness, method: string, path: string) =>
  harness.api.requests.filter((request) => request.method === method && request.path === path).length;

export const VALIDATION_422 = {
  status: 422,
  json: {
    detail: [{ loc: ['body', 'call_recording_retention_days'], msg: 'must be at least 7', type: 'value_error' }],
  },
};
