import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiRequest } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { countOf, toastTitled } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const INBOX = '/v1/dashboard/notifications';

const item = (n: number, fields: Record<string, unknown> = {}) => ({
  id: `n${n}`,
  kind: 'info',
  source: 'Bookings',
  title: `Notification ${n}`,
  body: `Body ${n}`,
  link: null,
  created_at: new Date(Date.now() - 5 * 60_000).toISOString(),
  is_read: n % 2 === 0,
  ...fields,
});

/** An inbox of `total` notifications, paged as the service pages them. */
function serveInbox(total: number, unread = 7) {
  const all = Array.from({ length: total }, (_, index) => item(index + 1));
  harness.api.on('GET', INBOX, (request: ApiRequest) => {
    const offset = Number(request.query.get('offset') ?? 0);
    const list = request.query.get('unread_only') === 'true' ? all.filter((entry) => !entry.is_read) : all;
    return {
      json: { items: list.slice(offset, offset + 50), unread_count: unread, total: list.length, limit: 50, offset },
    };
  });
}

const inboxReads = () =>
  harness.api.requests.filter((request) => request.path === INBOX && request.query.has('unread_only'));
const screen = (page: Page) => page.locator('[data-screen="notifications"]');
const pager = (page: Page) => page.getByRole('navigation', { name: 'Pages' });

async function openInbox() {
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/notifications/', { shell: true, reducedMotion: true });
  await screen(opened.page).waitFor();
  return opened.page;
}

describe('the notification inbox', () => {
  it('pages 120 notifications 50 at a time', async () => {
    serveInbox(120);
    const page = await openInbox();
    await expect.poll(() => pager(page).locator('span').first().textContent()).toBe('Showing 1–50 of 120');
    await pager(page).getByRole('button', { name: 'Next' }).click();
    await expect.poll(() => pager(page).locator('span').first().textContent()).toBe('Showing 51–100 of 120');
    await pager(page).getByRole('button', { name: 'Next' }).click();
    await expect.poll(() => pager(page).locator('span').first().textContent()).toBe('Showing 101–120 of 120');
    expect(await pager(page).getByRole('button', { name: 'Next' }).isDisabled()).toBe(true);
    expect(inboxReads().map((request) => request.query.toString())).toEqual([
      'unread_only=false&limit=50&offset=0',
      'unread_only=false&limit=50&offset=50',
      'unread_only=false&limit=50&offset=100',
    ]);
  });

  it('goes back to the first page when switching to unread', async () => {
    serveInbox(120);
    const page = await openInbox();
    await pager(page).getByRole('button', { name: 'Next' }).click();
    await expect.poll(() => inboxReads().at(-1)?.query.get('offset')).toBe('50');
    await page.getByRole('button', { name: 'Unread (7)' }).click();
    await expect.poll(() => inboxReads().at(-1)?.query.toString()).toBe('unread_only=true&limit=50&offset=0');
  });

  it('badges kinds, dims read rows, and marks one read then all', async () => {
    harness.api.on('GET', INBOX, (request: ApiRequest) => {
      const done = countOf(harness, 'POST', `${INBOX}/read-all`) > 0;
      return {
        json: {
          items: [
            item(1, { kind: 'critical', is_read: done }),
            item(2, { kind: 'new_booking', is_read: true }),
            item(3, { kind: 'success', is_read: done, link: '/dashboard/customers' }),
          ],
          unread_count: done ? 0 : 2,
          total: 3,
          limit: 50,
          offset: Number(request.query.get('offset') ?? 0),
        },
      };
    });
    harness.api.on('POST', `${INBOX}/n1/read`, { json: { ok: true } });
    harness.api.on('POST', `${INBOX}/read-all`, { json: { ok: true } });
    const page = await openInbox();
    await page.locator('[data-notification="n1"]').waitFor();
    expect(await page.locator('[data-kind-badge]').allTextContents()).toEqual(['Critical', 'Info', 'Success']);
    expect(await page.locator('[data-notification="n2"]').getAttribute('class')).toContain('opacity-60');
    expect(await page.locator('[data-notification="n2"]').getByRole('button', { name: 'Mark as read' }).count()).toBe(
      0,
    );
    expect(await screen(page).textContent()).toContain('5 minutes ago');
    await page.locator('[data-notification="n1"]').getByRole('button', { name: 'Mark as read' }).click();
    await expect.poll(() => countOf(harness, 'POST', `${INBOX}/n1/read`)).toBe(1);
    await page.getByRole('button', { name: 'Mark all read' }).click();
    await toastTitled(page, 'Cleared all notifications');
    await expect.poll(() => page.getByRole('button', { name: 'Mark all read' }).count()).toBe(0);
  });

  it('titles a failed mark-read toast with the message', async () => {
    harness.api.on('GET', INBOX, { json: { items: [item(1)], unread_count: 1, total: 1, limit: 50, offset: 0 } });
    harness.api.on('POST', `${INBOX}/n1/read`, { status: 409, json: { detail: 'Already handled elsewhere' } });
    const page = await openInbox();
    await page.locator('[data-notification="n1"]').getByRole('button', { name: 'Mark as read' }).click();
    await toastTitled(page, 'Already handled elsewhere');
  });

  it.each([
    ['All', 'No notifications yet'],
    ['Unread (0)', 'Nothing unread'],
  ])('shows the empty state of %s', async (filter, title) => {
    harness.api.on('GET', INBOX, { json: { items: [], unread_count: 0, total: 0, limit: 50, offset: 0 } });
    const page = await openInbox();
    await page.getByRole('button', { name: filter }).click();
    await page.getByText(title).waitFor();
  });

  it('says when the inbox cannot be read and loads it again', async () => {
    let calls = 0;
    harness.api.on('GET', INBOX, (request: ApiRequest) =>
      request.query.has('unread_only') && ++calls === 1
        ? { status: 500, json: { detail: 'down' } }
        : { json: { items: [item(1)], unread_count: 1, total: 1, limit: 50, offset: 0 } },
    );
    const page = await openInbox();
    await page.getByText("Couldn't load notifications").waitFor();
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.locator('[data-notification="n1"]').waitFor();
  });
});
