import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { PAYMENT_PROVIDER_PAGE } from './payment-page';
import { bodiesOf, countOf, openSettingsScreen, toastTitled } from './settings-screens';
import { DAY_MS, openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const BILLING = '/v1/dashboard/billing';
const INVOICES = '/v1/dashboard/billing/invoices';
const soon = (days: number) => new Date(Date.now() + days * DAY_MS).toISOString();

function serveBilling(subscription: unknown, invoices: unknown[] = []) {
  harness.api.on('GET', BILLING, { json: { subscription } });
  harness.api.on('GET', INVOICES, { json: { invoices } });
}

async function openBilling() {
  const opened = await openSettingsScreen(harness, 'billing', {
    client: { id: 'c1', name: 'Acme', plan_tier: 'starter' },
    reducedMotion: true,
  });
  await opened.page.locator('[data-plan-name]').waitFor();
  return opened;
}

describe('the billing screen', () => {
  it('shows the plan, the facts of a paused subscription and the invoices with their documents', async () => {
    serveBilling(
      {
        state: 'paused',
        started_at: soon(-40),
        current_period_end: soon(20),
        pause_until: soon(30),
        cancellation_scheduled_at: soon(20),
        addons: [],
      },
      [
        {
          id: 'in_1',
          number: 'A-1',
          created: Math.floor(Date.now() / 1000) - 86_400,
          status: 'paid',
          amount_paid_cents: 4_900,
          currency: 'usd',
          invoice_pdf: 'https://files.example/a1.pdf',
          hosted_invoice_url: 'https://files.example/a1',
        },
        { id: 'in_2', status: null },
      ],
    );
    const { page } = await openBilling();
    expect(await page.locator('[data-plan-name]').textContent()).toBe('Starter');
    expect(await page.locator('[data-subscription] dd').allTextContents()).toEqual([
      'Paused',
      '40 days ago',
      'in 20 days',
      'None',
      'in 30 days',
    ]);
    expect(await page.getByRole('button', { name: 'Pause for 3 months' }).count()).toBe(0);
    expect(await page.getByRole('button', { name: 'Cancel at period end' }).count()).toBe(0);
    const first = page.locator('[data-invoice="in_1"]');
    expect(await first.locator('[data-invoice-line]').textContent()).toBe('1 day ago · paid');
    expect(await first.locator('[data-invoice-amount]').textContent()).toBe('$49 USD');
    expect(await first.getByRole('link', { name: 'PDF' }).getAttribute('href')).toBe('https://files.example/a1.pdf');
    const second = page.locator('[data-invoice="in_2"]');
    expect(await second.locator('[data-invoice-line]').textContent()).toBe('— · draft');
    expect(await second.getByRole('link').count()).toBe(0);
  });

  it('pauses for three months and schedules a cancellation through the confirm dialog', async () => {
    const subscription: Record<string, unknown> = { state: 'active', started_at: soon(-10), addons: ['sms'] };
    serveBilling(subscription);
    harness.api.on('GET', BILLING, () => ({ json: { subscription } }));
    harness.api.on('POST', `${BILLING}/retention/pause`, (request) => {
      Object.assign(subscription, { state: 'paused', pause_until: request.json<{ until: string }>().until });
      return { json: {} };
    });
    harness.api.on('POST', `${BILLING}/retention/cancel`, { json: {} });
    const { page } = await openBilling();
    await page.getByText('No invoices yet').waitFor();
    const before = await page.evaluate(() => Date.now());
    await page.getByRole('button', { name: 'Pause for 3 months' }).click();
    const paused = await toastTitled(page, 'Subscription paused');
    expect(paused.description).toMatch(/^Paused until .+\. You'll be billed the seasonal rate\.$/);
    const [{ until }] = bodiesOf(harness, 'POST', `${BILLING}/retention/pause`) as { until: string }[];
    const months = new Date(until).getMonth() - new Date(before).getMonth();
    expect((months + 12) % 12).toBe(3);
    // The facts are read again: the pause card gives way to the date the pause ends.
    await page.locator('[data-subscription]').getByText('Paused until').waitFor();
    expect(await page.getByRole('button', { name: 'Pause for 3 months' }).count()).toBe(0);

    await page.getByRole('button', { name: 'Cancel at period end' }).click();
    const dialog = page.getByRole('dialog', { name: 'Cancel your subscription?' });
    await dialog.getByRole('button', { name: 'Cancel at period end' }).click();
    await toastTitled(page, 'Cancellation scheduled');
    await expect.poll(() => dialog.count()).toBe(0);
    expect(bodiesOf(harness, 'POST', `${BILLING}/retention/cancel`)).toEqual([
      { reason: 'operator_requested', immediate: false },
    ]);
    await expect.poll(() => countOf(harness, 'GET', BILLING)).toBe(3);
  });

  it('opens the portal it is given with the page as the way back, and explains a failure', async () => {
    serveBilling(null);
    const portal = `${harness.api.base}/stripe-portal`;
    let reply: { status?: number; json: unknown } = { json: {} };
    harness.api.on('POST', `${BILLING}/portal`, () => reply);
    harness.api.on('GET', '/stripe-portal', PAYMENT_PROVIDER_PAGE);
    const { page } = await openBilling();
    await page.getByText('Subscription details will populate once Stripe is connected.').waitFor();
    await page.getByRole('button', { name: 'Update in Stripe' }).click();
    expect(await toastTitled(page, "Couldn't open billing portal")).toMatchObject({
      description: "Stripe didn't return a URL.  Try again in a moment.",
    });
    reply = { status: 404, json: { detail: 'No Stripe customer yet.' } };
    await page.getByRole('button', { name: 'Manage in Stripe' }).first().click();
    await expect
      .poll(async () =>
        (await page.locator('[data-toast-region] [role="status"] p:nth-child(2)').allTextContents()).join('|'),
      )
      .toContain(
        'No Stripe customer yet. You can manage your card at https://ruvo.ai/account until the Stripe portal is linked.',
      );
    const url = page.url();
    reply = { json: { url: portal } };
    await page.getByRole('button', { name: 'Manage in Stripe' }).first().click();
    await page.waitForURL(portal);
    expect(bodiesOf(harness, 'POST', `${BILLING}/portal`).at(-1)).toEqual({ return_url: url });
  });

  it('shows a manager the owner card and reads nothing', async () => {
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/billing/', {
      shell: true,
      user: { ...owner, role: 'manager' },
    });
    await page.getByText('Ask your owner').waitFor();
    expect(countOf(harness, 'GET', BILLING) + countOf(harness, 'GET', INVOICES)).toBe(0);
  });
});
