import { beforeEach, describe, expect, it } from 'vitest';
import type { FakeShell } from './harness/fake-shell';
import { useHarness } from './harness/harness';
import { openDashboard, servePassedScreenReads, serveSettings } from './signed-in';

const harness = useHarness();
// The alerts' links open the quotes screen.
beforeEach(() => servePassedScreenReads(harness));

const hoursAgo = (hours: number) => new Date(Date.now() - hours * 3_600_000).toISOString();
const item = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  kind: 'warning',
  title: `Title ${id}`,
  body: `Body ${id}`,
  created_at: hoursAgo(2),
  source: 'ruvo',
  link: null,
  is_read: false,
  ...extra,
});
const posts = (path: string) =>
  harness.api.requests.filter((request) => request.method === 'POST' && request.path === path).length;
const bellReads = () => harness.api.requests.filter((request) => request.path === '/v1/dashboard/notifications').length;

describe('the notification bell', () => {
  it('shows 12 unread as "9+" and "12 unread", marks one and all read, and opens in-app links only', async () => {
    serveSettings(harness);
    let unread = 12;
    const { page } = await openDashboard(harness, '/dashboard/', {
      shell: true,
      prepare: async () => {
        harness.api.on('GET', '/v1/dashboard/notifications', (request) => {
          expect(request.query.get('limit')).toBe('30');
          return {
            json: {
              unread_count: unread,
              items: [
                item('n1', { link: '/dashboard/quotes', kind: 'critical' }),
                item('n2', { link: 'javascript:alert(1)' }),
                item('n3', { link: '//evil.test/x', is_read: true, kind: 'success' }),
              ],
            },
          };
        });
        harness.api.on('POST', '/v1/dashboard/notifications/n2/read', () => {
          unread -= 1;
          return { json: { ok: true } };
        });
        harness.api.on('POST', '/v1/dashboard/notifications/read-all', () => {
          unread = 0;
          return { json: { ok: true } };
        });
        harness.api.on('POST', '/v1/dashboard/notifications/n1/read', { json: { ok: true } });
      },
    });
    const bell = page.getByRole('button', { name: '12 unread notifications' });
    await bell.waitFor();
    expect(await page.locator('[data-bell-badge]').textContent()).toBe('9+');
    await bell.click();
    const panel = page.getByRole('dialog', { name: 'Notifications' });
    expect(await panel.locator('[data-bell-summary]').textContent()).toBe('12 unread');
    const rows = panel.locator('[data-notification-row]');
    expect(await rows.count()).toBe(3);
    expect(await rows.nth(0).getByText('2 hours ago · ruvo').count()).toBe(1);
    // Only the in-app path gets "Open →": a script link and another host written as a path get none.
    expect(await panel.getByRole('button', { name: 'Open →' }).count()).toBe(1);
    expect(await rows.nth(2).getByRole('button', { name: 'Mark as read' }).count()).toBe(0);

    const before = bellReads();
    await rows.nth(1).getByRole('button', { name: 'Mark as read' }).click();
    await expect.poll(() => panel.locator('[data-bell-summary]').textContent()).toBe('11 unread');
    expect(posts('/v1/dashboard/notifications/n2/read')).toBe(1);
    expect(bellReads()).toBeGreaterThan(before);

    await panel.getByRole('button', { name: 'Mark all read' }).click();
    await expect.poll(() => panel.locator('[data-bell-summary]').textContent()).toBe("You're all caught up");
    expect(posts('/v1/dashboard/notifications/read-all')).toBe(1);
    expect(await panel.getByRole('button', { name: 'Mark all read' }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Notifications' }).count()).toBe(1);

    await panel.getByRole('button', { name: 'Open →' }).click();
    await page.waitForURL('**/dashboard/quotes/');
    expect(await page.getByRole('dialog', { name: 'Notifications' }).count()).toBe(0);
  });

  it('says so when the inbox is empty, closes on Escape, and links to every notification', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/', { shell: true });
    await page.getByRole('button', { name: 'Notifications' }).click();
    const panel = page.getByRole('dialog', { name: 'Notifications' });
    await panel.getByText('Ruvo will ping you here when something happens', { exact: false }).waitFor();
    await page.keyboard.press('Escape');
    await panel.waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Notifications' }).click();
    await page.getByRole('link', { name: 'See all notifications →' }).click();
    await page.waitForURL('**/dashboard/notifications/');
  });
});

const ALERT = {
  cursor: 5,
  title: 'New booking',
  body: 'Priya, Thursday',
  href: '/dashboard/appointments',
  id: 'a1',
  kind: 'booking',
};

/** The stream answers the alert once (after cursor 0), then nothing. */
function serveOneAlert(alert: Record<string, unknown> = ALERT) {
  harness.api.on('GET', '/v1/dashboard/owner-notifications/stream', (request) => ({
    body: request.query.get('cursor') === '0' ? `event: alert\ndata: ${JSON.stringify(alert)}\r\n\r\n` : '',
    headers: { 'Content-Type': 'text/event-stream' },
  }));
}

function desktopFacility(shell: FakeShell, permission: { granted: boolean; answer: string }) {
  shell.handle('plugin:notification|is_permission_granted', () => permission.granted);
  shell.handle('plugin:notification|request_permission', () => permission.answer);
  shell.handle('plugin:notification|notify', () => null);
  shell.handle('plugin:notification|register_listener', () => 1);
  shell.handle('plugin:notification|remove_listener', () => null);
  for (const action of ['unminimize', 'show', 'set_focus']) shell.handle(`plugin:window|${action}`, () => null);
}

const calls = (shell: FakeShell, cmd: string) => shell.calls.filter((call) => call.cmd === cmd);

/** The dashboard in the fake shell, whose notification facility answers from the page's first script on. */
async function openWithFacility(permission: { granted: boolean; answer: string }, prepare?: () => void) {
  serveSettings(harness);
  const opened = await openDashboard(harness, 'about:blank', { shell: true, prepare: async () => prepare?.() });
  const shell = opened.shell!;
  desktopFacility(shell, permission);
  await opened.page.goto(new URL('/dashboard/', harness.origin).href);
  await opened.page.locator('[data-dashboard-shell]').waitFor();
  return { page: opened.page, shell };
}

describe('owner alerts in the desktop shell', () => {
  it('raise a desktop notification with the alert in its extra data, and store the cursor', async () => {
    const { page, shell } = await openWithFacility({ granted: true, answer: 'granted' }, serveOneAlert);
    await expect.poll(() => calls(shell, 'plugin:notification|notify').length).toBe(1);
    expect(calls(shell, 'plugin:notification|notify')[0].args).toEqual({
      options: {
        title: 'New booking',
        body: 'Priya, Thursday',
        extra: { href: '/dashboard/appointments', id: 'a1', kind: 'booking' },
        autoCancel: true,
      },
    });
    expect(await page.evaluate(() => localStorage.getItem('ruvo.owner-notification.cursor.u1'))).toBe('5');
    const stream = harness.api.requests.find((request) => request.path.endsWith('/owner-notifications/stream'))!;
    // The token the session held when the stream opened: the first one, or the one the restore renewed it to.
    expect(stream.headers.authorization).toMatch(/^Bearer tok-[12]$/);
  });

  it('fall back to a toast when permission is refused', async () => {
    const { page, shell } = await openWithFacility({ granted: false, answer: 'denied' }, serveOneAlert);
    const toast = page.locator('[data-toast-kind="info"]');
    await toast.getByText('New booking').waitFor();
    expect(await toast.getByText('Priya, Thursday').count()).toBe(1);
    expect(calls(shell, 'plugin:notification|request_permission').length).toBe(1);
    expect(calls(shell, 'plugin:notification|notify')).toEqual([]);
  });

  it.each([
    ['an outside href only brings the window forward', 'https://evil.test/dashboard', '/dashboard/'],
    ['a dashboard href also opens that screen', '/dashboard/quotes', '/dashboard/quotes/'],
  ])('a click with %s', async (_name, href, landing) => {
    const { page, shell } = await openWithFacility({ granted: true, answer: 'granted' });
    // The listener restarts when the session refresh brings a new token: one listener is active once it settled.
    await expect.poll(() => calls(shell, 'store_dashboard_session').length).toBeGreaterThan(0);
    await expect
      .poll(
        () =>
          calls(shell, 'plugin:notification|register_listener').length -
          calls(shell, 'plugin:notification|remove_listener').length,
      )
      .toBe(1);
    await expect
      .poll(async () => {
        await shell.emit(page, 'notification://action-performed', {
          actionId: 'tap',
          notification: { id: 1, title: 't', body: 'b', extra: { href } },
        });
        return calls(shell, 'plugin:window|set_focus').length;
      })
      .toBeGreaterThan(0);
    expect(calls(shell, 'plugin:window|unminimize').length).toBeGreaterThan(0);
    await expect.poll(() => new URL(page.url()).pathname).toBe(landing);
  });
});
