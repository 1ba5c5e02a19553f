import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { bodiesOf, openSettingsScreen, toastTitled } from './settings-screens';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';

const STORED = {
  job_payments_configured: true,
  job_payments_success_url: 'https://shop.example/thanks',
  job_payments_portal_base_url: 'https://shop.example/portal',
};

describe('the customer payments screen', () => {
  it('saves the stored URLs unchanged and no secret when nothing was touched', async () => {
    harness.api.on('PATCH', SETTINGS, { json: {} });
    const { page } = await openSettingsScreen(harness, 'payments', { settings: STORED });
    await page.getByText('Stripe is connected for this workspace.', { exact: false }).waitFor();
    expect(await page.getByText('Payments are off until Stripe is connected').count()).toBe(0);
    await page.getByText('Advanced', { exact: true }).click();
    for (const label of ['Stripe secret key', 'Webhook signing secret']) {
      expect(await page.getByLabel(label).getAttribute('placeholder')).toBe('•••••••• (saved)');
    }
    expect(await page.getByLabel('Webhook URL').inputValue()).toBe('https://api.ruvo.ai/v1/webhooks/job-payments');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    expect(await toastTitled(page, 'Payments settings saved')).toMatchObject({
      description: 'Ruvo will use this Stripe account for customer charges.',
    });
    expect(bodiesOf(harness, 'PATCH', SETTINGS)).toEqual([
      {
        job_payments_success_url: 'https://shop.example/thanks',
        job_payments_portal_base_url: 'https://shop.example/portal',
      },
    ]);
  });

  it('sends typed secrets trimmed, clears them after a save and keeps them after a failure', async () => {
    let fail = true;
    harness.api.on('PATCH', SETTINGS, () =>
      fail ? { status: 400, json: { detail: 'That is not a Stripe secret key.' } } : { json: {} },
    );
    const { page } = await openSettingsScreen(harness, 'payments');
    await page
      .getByText('Ask your IT or web person to paste the Stripe secret in Advanced.', { exact: false })
      .waitFor();
    await page.getByText('Payments are off until Stripe is connected').waitFor();
    await page.getByText('Advanced', { exact: true }).click();
    expect(await page.getByLabel('Stripe secret key').getAttribute('placeholder')).not.toBe('•••••••• (saved)');
    await page.getByLabel('Stripe secret key').fill(' sk_test_123 ');
    await page.getByLabel('Customer portal URL').fill(' https://shop.example/portal ');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    expect(await toastTitled(page, "Couldn't save payments settings")).toMatchObject({
      description: 'That is not a Stripe secret key.',
    });
    expect(await page.getByLabel('Stripe secret key').inputValue()).toBe(' sk_test_123 ');
    fail = false;
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await toastTitled(page, 'Payments settings saved');
    await expect.poll(() => page.getByLabel('Stripe secret key').inputValue()).toBe('');
    expect(bodiesOf(harness, 'PATCH', SETTINGS).at(-1)).toEqual({
      job_payments_stripe_secret: 'sk_test_123',
      job_payments_portal_base_url: 'https://shop.example/portal',
    });
  });
});
