import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiHandler, ApiReply } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const MARKETING = '/v1/marketing/snapshot';
const LEADS = '/v1/marketing/leads';
const QUEUE = '/v1/marketing/outreach/snapshot';
const NOT_READY = { runtime_mode: { maps: 'in_memory' } };
const READY = { lead_discovery: { maps_ready: true } };

interface Reads {
  marketing?: ApiReply | ApiHandler;
  leads?: ApiReply | ApiHandler;
  queue?: ApiReply | ApiHandler;
}

function serveReads({ marketing = { json: READY }, leads = { json: { leads: [] } }, queue }: Reads = {}) {
  harness.api.on('GET', MARKETING, marketing);
  harness.api.on('GET', LEADS, leads);
  harness.api.on(
    'GET',
    QUEUE,
    queue ?? { json: { queue: { pending: 2, sending: 1, sent: 5, failed: 1 }, tenant_id: 'c1' } },
  );
}

const requestsTo = (method: string, path: string) =>
  harness.api.requests.filter((request) => request.method === method && request.path === path);

async function openLeadList(shell = true) {
  serveSettings(harness);
  const opened = await openDashboard(harness, '/dashboard/settings/lead-list/', { shell, reducedMotion: true });
  await opened.page.locator('[data-screen="lead-list"] [data-lead-import]').waitFor();
  return opened;
}

const toasts = (page: Page) =>
  page.$$eval('[data-toast-region] [role="status"]', (nodes) =>
    nodes.map((node) => [...node.querySelectorAll('p')].map((p) => p.textContent ?? '')),
  );
const submit = (page: Page) => page.locator('[data-lead-import] button[type="submit"]');
const prospects = (page: Page) => page.locator('[data-prospect]').allInnerTexts();

describe('the lead list without map search', () => {
  it('says so, disables the search fields, offers the CSV import and refuses a search by toast', async () => {
    serveReads({ marketing: { json: NOT_READY } });
    const { page } = await openLeadList();
    await page.locator('[data-maps-unavailable]').waitFor();
    expect(await page.locator('input[name="service_area"]').isDisabled()).toBe(true);
    expect(await page.locator('select[name="profession"]').isDisabled()).toBe(true);
    expect(await submit(page).textContent()).toBe('Import CSV');
    await page.locator('[data-prospects-empty]').getByText('Maps scrape is offline', { exact: false }).waitFor();
    await submit(page).click();
    await expect
      .poll(() => toasts(page))
      .toEqual([
        [
          "Map search isn't available yet",
          'Upload a spreadsheet of local shops instead, or email support@ruvo.ai to turn on map search.',
        ],
      ]);
    expect(requestsTo('POST', '/v1/marketing/leads/discover')).toEqual([]);
  });

  it('keeps the form enabled when the snapshot read fails', async () => {
    serveReads({ marketing: { status: 500, json: { detail: 'down' } } });
    const { page } = await openLeadList();
    await expect.poll(() => requestsTo('GET', MARKETING).length).toBe(1);
    await page.locator('[data-prospects-empty]').waitFor();
    expect(await page.locator('[data-maps-unavailable]').count()).toBe(0);
    expect(await page.locator('input[name="service_area"]').isDisabled()).toBe(false);
    expect(await submit(page).textContent()).toBe('Start import');
  });
});

describe('importing leads', () => {
  it('searches the first entry of the service area and shows the discovery result', async () => {
    let stored: unknown[] = [];
    serveReads({ leads: () => ({ json: { leads: stored } }) });
    harness.api.on('POST', '/v1/marketing/leads/discover', () => {
      stored = [{ lead_id: 'n1', business_name: 'Northside Air', city: 'Denver', niche: 'HVAC' }];
      return { json: { discovered: 3, persisted: 1, sources: [] } };
    });
    const { page } = await openLeadList();
    await page.locator('input[name="service_area"]').fill('80202, Denver');
    await page.locator('select[name="profession"]').selectOption('HVAC');
    await submit(page).click();
    await page.locator('[data-import-result]').getByText('Discovered 3, saved 1 (sources: none).').waitFor();
    const [request] = requestsTo('POST', '/v1/marketing/leads/discover');
    expect(request.json()).toEqual({ niche: 'HVAC', city: '80202', limit: 25, source: 'maps', persist: true });
    expect(request.headers.authorization).toMatch(/^Bearer tok-[12]$/);
    await expect.poll(() => prospects(page)).toEqual(['Northside Air\nDenver · HVAC · no coordinates']);
    expect((await toasts(page))[0][0]).toBe('Discovery finished');
  });

  it('asks for a service area and a profession before a search', async () => {
    serveReads();
    const { page } = await openLeadList();
    await page.locator('input[name="service_area"]').fill(' , Denver');
    await page.locator('select[name="profession"]').selectOption('Roofing');
    await submit(page).click();
    await expect
      .poll(() => toasts(page))
      .toEqual([
        [
          'Need a service area and profession',
          'Enter at least one city/ZIP and pick a profession — or upload a CSV instead.',
        ],
      ]);
    expect(requestsTo('POST', '/v1/marketing/leads/discover')).toEqual([]);
  });

  it('uploads a chosen CSV with the default trade, counts the older reply, and keeps the file chosen', async () => {
    serveReads({ marketing: { json: NOT_READY } });
    harness.api.on('POST', '/v1/marketing/leads/import', { json: { persisted: 1 } });
    const { page } = await openLeadList();
    await page.getByLabel('Upload CSV').setInputFiles({
      name: 'shops.csv',
      mimeType: 'text/csv',
      buffer: Buffer.from('business_name,city\nAcme Roofing,Denver\n'),
    });
    await submit(page).click();
    await page.locator('[data-import-result]').getByText('Imported 1 lead from CSV.').waitFor();
    const [request] = requestsTo('POST', '/v1/marketing/leads/import');
    expect(request.query.get('default_niche')).toBe('general');
    expect(request.headers['content-type']).toMatch(/^multipart\/form-data; boundary=/);
    expect(request.headers.authorization).toMatch(/^Bearer tok-[12]$/);
    expect(request.body).toContain('Acme Roofing,Denver');
    expect((await toasts(page))[0][0]).toBe('Import complete');
    await expect.poll(() => requestsTo('GET', LEADS).length).toBe(2);
    expect(await page.getByLabel('Upload CSV').evaluate((input: HTMLInputElement) => input.files?.[0]?.name)).toBe(
      'shops.csv',
    );
  });

  it('shows a failed import in a toast with the service message', async () => {
    serveReads();
    harness.api.on('POST', '/v1/marketing/leads/discover', { status: 502, json: { detail: 'maps quota exceeded' } });
    const { page } = await openLeadList();
    await page.locator('input[name="service_area"]').fill('Boulder');
    await page.locator('select[name="profession"]').selectOption('Cleaning');
    await submit(page).click();
    await expect.poll(() => toasts(page)).toEqual([['Could not import leads', 'maps quota exceeded']]);
    expect(await page.locator('[data-import-result]').count()).toBe(0);
  });
});

describe('the prospects', () => {
  it('lists each stored lead with its place, trade, phone and whether it has coordinates', async () => {
    serveReads({
      leads: {
        json: {
          leads: [
            { lead_id: 'a', business_name: 'Zero Point', city: 'Denver', niche: 'HVAC', lat: 0, lng: 0 },
            { lead_id: 'b', business_name: 'Call Me', niche: 'Roofing', phone: '3035550100' },
          ],
        },
      },
    });
    const { page } = await openLeadList();
    await expect
      .poll(() => prospects(page))
      .toEqual(['Zero Point\nDenver · HVAC', 'Call Me\nRoofing · (303) 555-0100 · no coordinates']);
    expect(await page.locator('#prospects-heading').textContent()).toBe('Prospects · 2');
  });

  it('shows a failed lead read as a warning row', async () => {
    serveReads({ leads: { status: 500, json: { detail: 'lead store offline' } } });
    const { page } = await openLeadList();
    await page.locator('[data-leads-error]').getByText('lead store offline').waitFor();
    expect(await page.locator('[data-prospects-empty]').count()).toBe(0);
  });
});

describe('the live outreach queue', () => {
  it('reads the queue, runs it by hand and reads it again, naming the service address', async () => {
    let sent = 5;
    serveReads({
      queue: () => ({ json: { queue: { pending: 2, sending: 1, sent, failed: 1 }, tenant_id: 'c1' } }),
    });
    harness.api.on('POST', '/v1/marketing/outreach/run', () => {
      sent = 7;
      return { json: { attempted: 3, sent: 2, failed: 1, skipped: 0 } };
    });
    const { page } = await openLeadList();
    const card = page.locator('[data-queue-card]');
    await card.getByText('3 due to send · 5 delivered · 1 failed').waitFor();
    expect(await card.locator('[data-tenant]').textContent()).toBe('tenant: c1');
    expect(await card.locator('[data-brain-base]').textContent()).toBe(`Brain: ${harness.api.base}`);
    await card.getByRole('button', { name: 'Run now' }).click();
    await card.getByText('Last manual run: Sent 2 · failed 1 · skipped 0').waitFor();
    await card.getByText('3 due to send · 7 delivered · 1 failed').waitFor();
    expect(requestsTo('POST', '/v1/marketing/outreach/run')[0].json()).toEqual({});
    expect(requestsTo('GET', QUEUE)).toHaveLength(2);
  });

  it('shows a queue failure inside the card', async () => {
    serveReads({ queue: { status: 503, json: { detail: 'queue not ready' } } });
    const { page } = await openLeadList();
    await page.locator('[data-queue-error]').getByText('queue not ready').waitFor();
    expect(await page.getByRole('button', { name: 'Refresh' }).isDisabled()).toBe(false);
  });

  it('is not shown without a bearer token', async () => {
    serveReads();
    const { page } = await openLeadList(false);
    await page.locator('[data-prospects-empty]').waitFor();
    expect(await page.locator('[data-queue-card]').count()).toBe(0);
    expect(requestsTo('GET', QUEUE)).toEqual([]);
  });
});
