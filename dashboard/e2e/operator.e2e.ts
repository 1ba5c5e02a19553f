import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { countOf, toastTitled } from './settings-screens';
import { forwardApi } from './signed-in';

const harness = useHarness();
const OS = '/v1/operator/internal-os';

function serveConsole(status: unknown, stubbed: string[] = []) {
  harness.api.on('GET', '/v1/marketing/snapshot', { json: { stubbed_backends: stubbed } });
  harness.api.on('GET', `${OS}/status`, { json: status });
}

const CYCLE = {
  generated_at: '2026-03-10T15:00:00Z',
  digest: {
    headline: 'Three new plumbers answered',
    sms_body: 'Cycle done: 12 qualified.',
    stats: { leads_qualified: '12', outreach_steps: 'n/a', sales_deals: 2, mrr_cents: 123_456 },
  },
  reports: [{ agent: 'client_success', generated_at: '2026-03-10T15:00:00Z', summary: 'Two at risk.' }],
};

function serveArtefacts() {
  harness.api.on('GET', `${OS}/leads`, {
    json: {
      leads: [
        {
          lead_id: 'l1',
          business_name: 'Pipe Pros',
          website: 'pipepros.example',
          niche: 'plumbing',
          city: 'Denver',
          score: 85,
          estimated_job_value_low: 300,
          estimated_job_value_high: 900,
        },
        { lead_id: 'l2', business_name: 'Cool Air', niche: 'hvac', city: 'Denver', score: 61 },
      ],
    },
  });
  harness.api.on('GET', `${OS}/outreach-queue`, {
    json: { steps: [{ lead_id: 'l1', stage: 'first_touch', channel: 'email', body: 'Hi\nthere', cta: 'Book a demo' }] },
  });
  harness.api.on('GET', `${OS}/content-calendar`, {
    json: { plan: [{ day: 'Mon', angle: 'Leaks', sample_caption: 'Drip drip' }], posts: [] },
  });
  harness.api.on('GET', `${OS}/sales-inbox`, {
    json: { items: [{ summary: 'Wants a call', monthly_leak_cents: 250_000 }] },
  });
}

async function openOperator() {
  const opened = await harness.open('/operator/', { prepare: (context) => forwardApi(context, harness.api.base) });
  await opened.page.locator('[data-screen="operator-sign-in"]').waitFor();
  return opened;
}

async function unlock(page: Page, token = ' op-secret ') {
  await page.getByPlaceholder('paste token').fill(token);
  await page.getByRole('button', { name: 'Unlock console' }).click();
}

const tab = (page: Page, name: string) => page.getByRole('tab', { name, exact: true });
const tiles = (page: Page) =>
  page.$$eval('[data-tile]', (nodes) => nodes.map((node) => node.querySelector('dd')!.textContent));

describe('the operator console', () => {
  it('unlocks with the trimmed token, kept for the browser session only, and shows every empty state', async () => {
    serveConsole({ last_cycle: null });
    const { page } = await openOperator();
    expect(await page.getByRole('button', { name: 'Unlock console' }).isDisabled()).toBe(true);
    expect(await page.getByText('Ruvo · internal use only · not for client distribution').count()).toBe(1);
    await unlock(page);
    await toastTitled(page, 'Operator console unlocked');
    await page.locator('[data-screen="operator"]').waitFor();
    const status = harness.api.requests.find((request) => request.path === `${OS}/status`)!;
    expect(status.headers.authorization).toBe('Bearer op-secret');
    const stored = await page.evaluate(() => [
      sessionStorage.getItem('ruvo-operator-token'),
      Object.keys(localStorage).filter((key) => key.includes('operator')),
    ]);
    expect(stored).toEqual(['op-secret', []]);
    await page.getByText('No cycle has run yet').waitFor();
    for (const [name, empty] of [
      ['Leads', 'No leads yet'],
      ['Outreach', 'Outreach queue is empty'],
      ['Content calendar', 'No content scheduled'],
      ['Sales inbox', 'Sales inbox is empty'],
    ]) {
      await tab(page, name).click();
      await page.getByText(empty).waitFor();
    }
    expect(
      harness.api.requests.filter((request) => request.path.startsWith(OS) && !request.path.endsWith('/status')),
    ).toEqual([]);
    expect(await tiles(page)).toEqual(['0', '0', '0', '$0']);
  });

  it.each([
    [{ status: 401, json: { detail: 'Invalid operator token' } }, 'Invalid operator token'],
    [{ status: 502, body: '' }, '502 Bad Gateway'],
  ])('drops a refused token and says why: %j', async (reply, message) => {
    harness.api.on('GET', '/v1/marketing/snapshot', { json: {} });
    harness.api.on('GET', `${OS}/status`, reply);
    const { page } = await openOperator();
    await unlock(page);
    await toastTitled(page, message);
    expect(await page.evaluate(() => sessionStorage.getItem('ruvo-operator-token'))).toBeNull();
    expect(await page.locator('[data-screen="operator"]').count()).toBe(0);
  });

  it('shows the cycle: tiles, digest, leads with their notice, outreach and sales', async () => {
    serveConsole({ last_cycle: CYCLE }, ['maps']);
    serveArtefacts();
    const { page } = await openOperator();
    await unlock(page);
    await page.getByText('Three new plumbers answered').waitFor();
    expect(await tiles(page)).toEqual(['12', '0', '2', '$1,234']);
    expect(await page.locator('[data-report="client_success"]').innerText()).toContain('Client success');
    await expect.poll(() => page.locator('[data-last-cycle]').count()).toBe(1);
    await tab(page, 'Leads').click();
    await page.locator('[data-lead="l1"]').waitFor();
    expect(await page.locator('[data-sample-notice]').textContent()).toBe(
      'These rows are generated sample data, not real prospects — no maps backend is configured, so business names are invented.',
    );
    expect(await page.locator('[data-lead="l1"] [data-score]').getAttribute('data-score')).toBe('green');
    expect(await page.locator('[data-lead="l2"] [data-score]').getAttribute('data-score')).toBe('amber');
    expect(await page.locator('[data-lead="l1"]').innerText()).toContain('$300–$900');
    expect(await page.locator('[data-lead="l2"]').innerText()).toContain('—');
    await tab(page, 'Outreach').click();
    await page.getByText('first touch · email').waitFor();
    await page.getByText('CTA → Book a demo').waitFor();
    await tab(page, 'Content calendar').click();
    await page.getByText('Plan (1)').waitFor();
    await page.getByText('Postiz queue (0)').waitFor();
    await tab(page, 'Sales inbox').click();
    await page.getByText('Leak: $2,500/mo').waitFor();
    expect(await page.getByText('Lead', { exact: true }).count()).toBe(1);
  });

  it('runs a cycle with the trimmed full targets, and restores the defaults when both rows go', async () => {
    serveConsole({ last_cycle: null });
    harness.api.on('POST', `${OS}/run-cycle`, { json: { ok: true } });
    const { page } = await openOperator();
    await unlock(page);
    await page.locator('[data-screen="operator"]').waitFor();
    const remove = page.getByRole('button', { name: 'Remove target' });
    await remove.first().click();
    await remove.first().click();
    expect(await page.getByLabel('Niche 1').inputValue()).toBe('plumbing');
    expect(await page.getByLabel('City 2').inputValue()).toBe('Denver');
    await page.getByLabel('Niche 1').fill('   ');
    await page.getByLabel('Niche 2').fill(' roofing ');
    await page.getByRole('button', { name: '+ Add target' }).click();
    await page.getByLabel('Niche 3').fill('solar');
    const reads = countOf(harness, 'GET', `${OS}/status`);
    await page.getByRole('button', { name: 'Run daily cycle' }).click();
    await toastTitled(page, 'Internal-OS cycle complete');
    const sent = harness.api.requests.find((request) => request.path === `${OS}/run-cycle`)!;
    expect(sent.json()).toEqual({ research_targets: [{ niche: 'roofing', city: 'Denver' }] });
    expect(sent.headers['content-type']).toBe('application/json');
    await expect.poll(() => countOf(harness, 'GET', `${OS}/status`)).toBeGreaterThan(reads);
    await page.getByLabel('Niche 2').fill('');
    await page.getByRole('button', { name: 'Run daily cycle' }).click();
    await toastTitled(page, 'Add at least one (niche, city) pair');
    expect(countOf(harness, 'POST', `${OS}/run-cycle`)).toBe(1);
  });

  it('locks again on Sign out, and a new window asks for the token again', async () => {
    serveConsole({ last_cycle: null });
    const { page } = await openOperator();
    await unlock(page);
    await page.getByRole('button', { name: 'Sign out' }).click();
    await page.locator('[data-screen="operator-sign-in"]').waitFor();
    expect(await page.evaluate(() => sessionStorage.getItem('ruvo-operator-token'))).toBeNull();
    await unlock(page);
    await page.locator('[data-screen="operator"]').waitFor();
    const second = await openOperator();
    expect(await second.page.locator('[data-screen="operator"]').count()).toBe(0);
  });
});
