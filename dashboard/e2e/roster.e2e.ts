import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { countOf } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const ROSTER = '/v1/dashboard/admin/roster';

async function openRoster() {
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/admin/roster/', { shell: true });
  await opened.page.locator('[data-screen="admin-roster"]').waitFor();
  return opened;
}

const tiles = (page: Page) =>
  page.$$eval('[data-tile]', (nodes) =>
    nodes.map((node) => [node.querySelector('dt')!.textContent, node.querySelector('dd')!.textContent]),
  );

describe('the roster of other businesses', () => {
  it('shows the tiles and one row per business in reply order', async () => {
    harness.api.on('GET', ROSTER, {
      json: {
        available: true,
        clients: [
          {
            client_id: 'b',
            business_name: 'North Pipes',
            level: 'red',
            notes: ['Late invoices', 'New owner'],
            arr_cents: 1_200_000,
          },
          { client_id: 'a', business_name: 'South Heat', level: 'green', notes: [], arr_cents: 480_000 },
        ],
        summary: { total: 6, green: 3, yellow: 1, red: 2, total_arr_cents: 9_600_000 },
      },
    });
    const { page } = await openRoster();
    await page.getByText('Owner view').waitFor();
    expect(await tiles(page)).toEqual([
      ['Clients', '6'],
      ['Healthy', '3'],
      ['At risk', '3'],
      ['Yearly revenue', '$96,000'],
    ]);
    const rows = page.locator('[data-client]');
    expect(await rows.evaluateAll((nodes) => nodes.map((node) => node.getAttribute('data-client')))).toEqual([
      'b',
      'a',
    ]);
    expect(await rows.first().innerText()).toContain('Late invoices · New owner');
    expect(await rows.first().innerText()).toContain('$12,000/yr');
    expect(await rows.nth(1).innerText()).toContain('No notes yet');
  });

  it('shows the empty state when the account has no others to list, whatever the list holds', async () => {
    harness.api.on('GET', ROSTER, {
      json: { available: false, clients: [{ client_id: 'a', business_name: 'Sample Shop', level: 'green' }] },
    });
    const { page } = await openRoster();
    await page.getByText('No other businesses yet.').waitFor();
    expect(await page.locator('[data-client]').count()).toBe(0);
    expect(await page.locator('[data-tile]').count()).toBe(0);
  });

  it('shows the error with the server message, and reads again on Try again', async () => {
    harness.api.on('GET', ROSTER, { status: 403, json: { detail: 'Owner role required.' } });
    const { page } = await openRoster();
    await page.getByText("Couldn't load other businesses").waitFor();
    await page.getByText('Owner role required.').waitFor();
    harness.api.on('GET', ROSTER, { json: { available: false, clients: [] } });
    const reads = countOf(harness, 'GET', ROSTER);
    await page.getByRole('button', { name: 'Try again' }).click();
    await page.getByText('No other businesses yet.').waitFor();
    expect(countOf(harness, 'GET', ROSTER)).toBe(reads + 1);
  });
});
