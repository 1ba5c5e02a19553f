import { describe, expect, it } from 'vitest';
import { deployment } from '@/lib/deployment';
import { useHarness } from './harness/harness';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const CONNECTOR = '/v1/dashboard/utility-cis';

const ADAPTERS = [
  { kind: 'mock', label: 'Mock (demo data)', verified: true, note: 'Fake balances for demos.' },
  { kind: 'rest', label: 'REST', verified: true, note: '' },
  { kind: 'csv', label: 'CSV import', verified: true, note: '' },
  { kind: 'webhook', label: 'OMS webhook', verified: true, note: '' },
  { kind: 'acme_cis', label: 'Acme CIS', verified: false, note: '' },
];

function serveConnector(initial: Record<string, unknown>) {
  let current = initial;
  harness.api.on('GET', CONNECTOR, () => ({ json: current }));
  return (next: Record<string, unknown>) => {
    current = { ...current, ...next };
  };
}

const openAdvanced = (page: import('playwright-core').Page) =>
  page.locator('details summary', { hasText: 'Advanced' }).click();

describe('the utility billing connector screen', () => {
  it('saves a REST connector with its mappings and typed credentials only, and clears them after', async () => {
    const update = serveConnector({
      adapter_kind: 'rest',
      enabled: true,
      base_url: 'https://billing.example/api',
      auth_kind: 'basic',
      field_mappings: { lookup_account: { path: '/accounts' } },
      adapters: ADAPTERS,
      has_credentials: true,
    });
    harness.api.on('PUT', CONNECTOR, () => {
      update({ last_sync_at: '2026-03-01 10:00' });
      return { json: {} };
    });
    const { page } = await openSettingsScreen(harness, 'utility-cis');
    expect(await page.getByText('Look up balances and report outages. Off by default.', { exact: false }).count()).toBe(
      1,
    );
    expect(await page.locator('[data-utility-status]').innerText()).toContain('API credentials stored');
    expect(await page.getByLabel('Password').inputValue()).toBe('');
    await openAdvanced(page);
    const mappings = page.getByLabel('JSON field mappings');
    expect(await mappings.inputValue()).toBe('{\n  "lookup_account": {\n    "path": "/accounts"\n  }\n}');

    await mappings.fill('[1]');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    expect(await toastTitled(page, 'Field mappings must be a JSON object')).toMatchObject({ kind: 'error' });
    await mappings.fill('{"a": ');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    expect(await toastTitled(page, 'Field mappings must be valid JSON')).toMatchObject({ kind: 'error' });
    expect(countOf(harness, 'PUT', CONNECTOR)).toBe(0);

    await mappings.fill('');
    await page.getByLabel('Username').fill('meter');
    await page.getByLabel('Password').fill('s3cret');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    expect(await toastTitled(page, 'Utility connector saved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'PUT', CONNECTOR)).toEqual([
      {
        adapter_kind: 'rest',
        enabled: true,
        base_url: 'https://billing.example/api',
        auth_kind: 'basic',
        field_mappings: {},
        username: 'meter',
        password: 's3cret',
      },
    ]);
    expect(await page.getByLabel('Username').inputValue()).toBe('');
    expect(await page.getByLabel('Password').inputValue()).toBe('');
    await expect.poll(() => page.locator('[data-utility-status]').innerText()).toContain('2026-03-01 10:00');
  });

  it('forces an unverified adapter off and disables its test; sends no mappings for CSV and imports rows', async () => {
    serveConnector({ adapter_kind: 'mock', enabled: true, adapters: ADAPTERS });
    harness.api.on('PUT', CONNECTOR, { json: {} });
    harness.api.on('POST', `${CONNECTOR}/csv`, { json: { rows: 1 } });
    const { page } = await openSettingsScreen(harness, 'utility-cis');
    const adapter = page.getByLabel('Adapter');
    expect(await adapter.locator('option').allTextContents()).toContain('Acme CIS (unverified skeleton)');
    expect(await page.getByText('Fake balances for demos.').count()).toBe(1);
    await adapter.selectOption('acme_cis');
    expect(await page.getByRole('note').textContent()).toContain('This adapter is a skeleton.');
    expect(await page.getByRole('button', { name: 'Test connection' }).isDisabled()).toBe(true);
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await toastTitled(page, 'Utility connector saved');
    expect(bodiesOf(harness, 'PUT', CONNECTOR)[0]).toEqual({
      adapter_kind: 'acme_cis',
      enabled: false,
      base_url: '',
      auth_kind: 'api_key',
    });

    await adapter.selectOption('csv');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await expect.poll(() => bodiesOf(harness, 'PUT', CONNECTOR).length).toBe(2);
    expect(bodiesOf(harness, 'PUT', CONNECTOR)[1]).not.toHaveProperty('field_mappings');

    const importButton = page.getByRole('button', { name: 'Import CSV' });
    expect(await importButton.isDisabled()).toBe(true);
    await page.getByLabel('File kind').selectOption('outages');
    await page.getByLabel('CSV', { exact: true }).fill('id,area\n1,North');
    await importButton.click();
    expect(await toastTitled(page, 'CSV imported')).toMatchObject({ description: '1 row stored.' });
    expect(bodiesOf(harness, 'POST', `${CONNECTOR}/csv`)).toEqual([{ kind: 'outages', csv_text: 'id,area\n1,North' }]);
    expect(await page.getByLabel('CSV', { exact: true }).inputValue()).toBe('');
  });

  it('tests the connection and shows the webhook address of the signed-in client', async () => {
    serveConnector({ adapter_kind: 'webhook', enabled: true, adapters: ADAPTERS, has_webhook_secret: true });
    harness.api.on('POST', `${CONNECTOR}/test`, { json: { ok: false, error: '' } });
    const { page } = await openSettingsScreen(harness, 'utility-cis');
    await openAdvanced(page);
    expect(await page.getByLabel('OMS webhook URL').inputValue()).toBe(
      `https://${deployment.public_api_host}/v1/webhooks/utility-oms/${owner.client_id}`,
    );
    expect(await page.getByLabel('OMS webhook secret').inputValue()).toBe('');
    expect(await page.locator('[data-utility-status]').innerText()).toContain(
      'No API credentials · webhook secret stored',
    );
    const reads = countOf(harness, 'GET', CONNECTOR);
    await page.getByRole('button', { name: 'Test connection' }).click();
    expect(await toastTitled(page, 'Connection test failed')).toMatchObject({
      description: 'The adapter did not respond.',
    });
    expect(countOf(harness, 'GET', CONNECTOR)).toBeGreaterThan(reads);
  });

  it('ends the webhook address in your-shop-id without a client id', async () => {
    serveConnector({ adapters: ADAPTERS });
    const { page } = await openSettingsScreen(harness, 'utility-cis', { user: { ...owner, client_id: '' } });
    await openAdvanced(page);
    expect(await page.getByLabel('OMS webhook URL').inputValue()).toMatch(/\/v1\/webhooks\/utility-oms\/your-shop-id$/);
  });

  it('says the connector could not be loaded, with the support address', async () => {
    harness.api.on('GET', CONNECTOR, { status: 503, json: { detail: 'down' } });
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/utility-cis/', { shell: true });
    await page.getByRole('heading', { name: "Couldn't load the connector" }).waitFor();
    const support = page.getByRole('link', { name: deployment.mailboxes.support });
    expect(await support.getAttribute('href')).toBe(`mailto:${deployment.mailboxes.support}`);
    expect(
      await page.getByText('For water utilities: connect billing and outage systems.', { exact: false }).count(),
    ).toBe(1);
  });
});
