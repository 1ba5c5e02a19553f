import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';

describe('sales psychology', () => {
  it('shows the stored offers and saves the playbook with the typed prices', async () => {
    serveSettings(harness, {
      client: { id: 'c1', name: 'Acme' },
      settings: {
        sales_psychology_enabled: false,
        sales_style: '',
        sales_offers: [
          { tier: 'good', label: 'Basic tune-up', price_cents: 12900 },
          { tier: 'best', label: 'Full service' },
        ],
        financing_provider: 'Acme Finance',
      },
    });
    harness.api.on('PATCH', SETTINGS, { json: {} });
    const { page } = await openDashboard(harness, '/dashboard/settings/sales/', { shell: true });
    const form = page.locator('[data-screen="settings-sales"]');
    await form.waitFor();
    expect(await page.getByLabel('Good price').inputValue()).toBe('129.00');
    expect(await page.getByLabel('Better package').inputValue()).toBe('');
    expect(await page.getByLabel('Best price').inputValue()).toBe('');
    expect(await form.locator('select').inputValue()).toBe('balanced');
    expect(await form.innerText()).toContain('Financing stays silent until you save a provider');

    await page.getByRole('switch', { name: 'Use the sales playbook' }).click();
    await form.locator('select').selectOption('assertive');
    await page.getByLabel('Better package').fill('Tune-up plus filter');
    await page.getByLabel('Better price').fill('$45.5');
    await page.getByLabel('Best price').fill('abc');
    await page.getByRole('button', { name: 'Save' }).click();
    await page.getByText('Sales settings saved').waitFor();
    await page.getByText('Ruvo will use this playbook. Ethics rules stay on either way.').waitFor();
    const saves = harness.api.requests.filter((request) => request.method === 'PATCH' && request.path === SETTINGS);
    expect(saves.map((request) => request.json())).toEqual([
      {
        sales_psychology_enabled: true,
        sales_style: 'assertive',
        sales_offers: [
          { tier: 'good', label: 'Basic tune-up', price_cents: 12900 },
          { tier: 'better', label: 'Tune-up plus filter', price_cents: 4550 },
          { tier: 'best', label: 'Full service' },
        ],
      },
    ]);
  });
});
