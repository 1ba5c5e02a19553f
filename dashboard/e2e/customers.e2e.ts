import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiRequest } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/customers';
const START = new Date('2026-03-10T15:00:00Z');

function customer(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    name: `Customer ${id}`,
    phone: '(555) 123-4567',
    tags: [],
    lifetime_value_cents: 0,
    visits: 0,
    last_interaction: '2026-03-09T15:00:00Z',
    ...fields,
  };
}

type ListHandler = (request: ApiRequest) => { status?: number; json: unknown };

const SUMMARY = { total: 3, vip: 1, new_lead: 1, lifetime_value_cents: 480_000 };

function serveBook(list?: ListHandler) {
  serveSettings(harness, { client: { id: 'c1', name: 'Acme' }, settings: { primary_profession: 'plumbing' } });
  harness.api.on('GET', '/v1/dashboard/locations', {
    json: { locations: [{ id: 'loc-2', name: 'North shop' }] },
  });
  harness.api.on(
    'GET',
    LIST,
    list ?? (() => ({ json: { customers: [customer('a'), customer('b')], total: 2, summary: SUMMARY } })),
  );
}

const listRequests = () => harness.api.requests.filter((request) => request.method === 'GET' && request.path === LIST);
const lastList = () => listRequests().at(-1)!;
const searchBox = (page: Page) => page.getByRole('searchbox', { name: 'Search customers' });
const toasts = (page: Page) =>
  page.$$eval('[data-toast-region] [role="status"]', (nodes) =>
    nodes.map((node) => [...node.querySelectorAll('p')].map((p) => p.textContent ?? '')),
  );

async function openBook(route = '/dashboard/customers/', options: { clock?: Date; reducedMotion?: boolean } = {}) {
  const opened = await openDashboard(harness, route, { shell: true, ...options });
  await opened.page.locator('[data-screen="customers"]').waitFor();
  return opened;
}

describe('the customer book', () => {
  it('starts with the search of the address in the box and in the request', async () => {
    serveBook();
    const { page } = await openBook('/dashboard/customers/?q=555');
    expect(await searchBox(page).inputValue()).toBe('555');
    expect(listRequests()[0].query.toString()).toBe('q=555&limit=50&offset=0');
  });

  it('writes the search into the address 300 ms after the last key', async () => {
    serveBook();
    const { page } = await openBook('/dashboard/customers/', { clock: START });
    await searchBox(page).pressSequentially('ann');
    await page.clock.runFor(299);
    expect(new URL(page.url()).searchParams.get('q')).toBeNull();
    expect(listRequests().filter((request) => request.query.has('q'))).toEqual([]);
    await page.clock.runFor(2);
    await expect.poll(() => new URL(page.url()).searchParams.get('q')).toBe('ann');
    await expect.poll(() => lastList().query.get('q')).toBe('ann');
  });

  it('shows the header, the figures, and a vip and dormant customer as such', async () => {
    serveBook(() => ({
      json: {
        customers: [
          customer('v', {
            name: 'Vera Dorman',
            tags: ['vip', 'dormant'],
            last_service_at: '2025-12-10T15:00:00Z',
            lifetime_value_cents: 480_000,
            visits: 4,
            email: 'vera@example.com',
          }),
        ],
        total: 1,
        summary: SUMMARY,
      },
    }));
    const { page } = await openBook('/dashboard/customers/', { reducedMotion: true });
    expect(await page.locator('[data-screen="customers"] header .ruvo-eyebrow').first().textContent()).toBe(
      'Customers · 3',
    );
    await page.getByText('The book of names — kept warm by Ruvo, ready when you are.').waitFor();
    const figures = await page.$$eval('[data-figure] dd [data-count-up]', (nodes) =>
      nodes.map((node) => node.textContent),
    );
    expect(figures).toEqual(['33', '11', '11', '$4,800$4,800']);
    const row = page.locator('[data-customer="v"]');
    expect(await row.getAttribute('data-tone')).toBe('highlight');
    expect(await row.locator('[data-tag]').allTextContents()).toEqual(['VIP', 'dormant']);
    expect(await row.locator('[data-customer-line]').textContent()).toMatch(/^Dormant · last serviced \d+ days ago$/);
    expect(await row.innerText()).toContain('(555) 123-4567 · vera@example.com · 4 visits');
    expect(await row.innerText()).toContain('$4,800');
    const quote = row.getByRole('link', { name: 'New quote for Vera Dorman' });
    expect(await quote.getAttribute('href')).toMatch(/^\/dashboard\/quotes\/?\?customer=v$/);
  });

  it('returns to the first page and empties the selection when the segment changes', async () => {
    serveBook((request) => {
      const offset = Number(request.query.get('offset'));
      const customers = Array.from({ length: 50 }, (_, index) => customer(`c${offset + index}`));
      return { json: { customers, total: 120, summary: SUMMARY } };
    });
    const { page } = await openBook();
    await page.getByText('Showing 1–50 of 120').waitFor();
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByText('Showing 51–100 of 120').waitFor();
    await page.getByRole('checkbox', { name: 'Select Customer c51' }).check();
    await page.getByText('1 selected').waitFor();
    await page.getByRole('button', { name: 'VIP', exact: true }).click();
    await page.getByText('Showing 1–50 of 120').waitFor();
    expect(lastList().query.toString()).toBe('tag=vip&limit=50&offset=0');
    expect(await page.getByText('1 selected').count()).toBe(0);
    expect(await page.getByRole('heading', { name: 'VIP · 120' }).count()).toBe(1);
  });

  it('exports the selection with its ids and the current filters', async () => {
    serveBook();
    harness.api.on('GET', '/v1/dashboard/export/customers.csv', {
      body: 'id,name\na,A\n',
      headers: { 'Content-Type': 'text/csv', 'Content-Disposition': 'attachment; filename="customers.csv"' },
    });
    const { page } = await openBook('/dashboard/customers/?q=555');
    await page.getByRole('button', { name: 'New leads' }).click();
    await expect.poll(() => lastList().query.get('tag')).toBe('new_lead');
    await page.getByRole('checkbox', { name: 'Select Customer a' }).check();
    await page.getByRole('checkbox', { name: 'Select Customer b' }).check();
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Export selected' }).click();
    await download;
    const request = harness.api.requests.find((r) => r.path === '/v1/dashboard/export/customers.csv')!;
    expect(Object.fromEntries(request.query)).toEqual({ q: '555', tag: 'new_lead', ids: 'a,b' });
  });

  it('refuses a blank name, adds a customer with a toast and a re-read, and shows a failure under the fields', async () => {
    serveBook();
    let fail = false;
    harness.api.on('POST', LIST, () =>
      fail
        ? { status: 409, json: { detail: 'That phone is already in your book.' } }
        : { json: customer('n1', { name: 'Nina' }) },
    );
    const { page } = await openBook();
    await page.getByRole('button', { name: 'Add', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Add a customer' });
    await dialog.getByLabel('Name').fill('   ');
    await dialog.getByLabel('Phone').fill('555 0100');
    await dialog.getByRole('button', { name: 'Add customer' }).click();
    await dialog.getByText('Name and phone are required.').waitFor();
    expect(harness.api.requests.filter((request) => request.method === 'POST' && request.path === LIST)).toEqual([]);
    expect(await dialog.getByLabel('Location').locator('option').allTextContents()).toEqual([
      'Default shop',
      'North shop',
    ]);

    const reads = listRequests().length;
    await dialog.getByLabel('Name').fill(' Nina ');
    await dialog.getByLabel('Segment').selectOption('vip');
    await dialog.getByLabel('Location').selectOption('loc-2');
    await dialog.getByRole('button', { name: 'Add customer' }).click();
    await expect.poll(() => toasts(page)).toEqual([['Customer added', 'Nina is now in your book.']]);
    expect(await dialog.count()).toBe(0);
    await expect.poll(() => listRequests().length).toBeGreaterThan(reads);
    const created = harness.api.requests.find((request) => request.method === 'POST' && request.path === LIST)!;
    expect(created.json()).toEqual({ name: 'Nina', phone: '555 0100', tags: ['vip'], location_id: 'loc-2' });

    fail = true;
    await page.getByRole('button', { name: 'Add', exact: true }).click();
    await dialog.getByLabel('Name').fill('Nina');
    await dialog.getByLabel('Phone').fill('555 0100');
    await dialog.getByRole('button', { name: 'Add customer' }).click();
    await dialog.getByText('That phone is already in your book.').waitFor();
    expect(await dialog.getByLabel('Name').inputValue()).toBe('Nina');
  });

  it('shows the error state and comes back on Try again', async () => {
    let failing = true;
    serveBook(() =>
      failing
        ? { status: 500, json: { detail: 'down' } }
        : { json: { customers: [customer('a')], total: 1, summary: SUMMARY } },
    );
    const { page } = await openBook();
    await page.getByText("Couldn't load your customers").waitFor();
    await page.getByText('Check your internet and try again. Your customer list is safe.').waitFor();
    failing = false;
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.locator('[data-customer="a"]').waitFor();
  });

  it('opens call and text links through the shell with the digits only', async () => {
    serveBook();
    const { page, shell } = await openBook();
    shell!.handle('plugin:opener|open_url', () => null);
    await page.getByRole('button', { name: 'Text Customer a' }).click();
    await page.getByRole('button', { name: 'Call Customer a' }).click();
    await expect
      .poll(() => shell!.calls.filter((call) => call.cmd === 'plugin:opener|open_url').map((call) => call.args))
      .toEqual([{ url: 'sms:5551234567' }, { url: 'tel:5551234567' }]);
  });

  it('counts the figures up over 0.9 s to their values', async () => {
    serveBook(() => ({ json: { customers: [customer('a')], total: 1, summary: { ...SUMMARY, total: 120 } } }));
    const { page } = await openBook('/dashboard/customers/', { clock: START });
    const shown = () => page.locator('[data-figure="Total"] [aria-hidden="true"]').textContent();
    // The final value is named at once for assistive technology.
    expect(await page.locator('[data-figure="Total"] .sr-only').textContent()).toBe('120');
    await page.clock.runFor(1_000);
    expect(await shown()).toBe('120');
    expect(await page.locator('[data-figure="Lifetime value"] [aria-hidden="true"]').textContent()).toBe('$4,800');
  });
});
