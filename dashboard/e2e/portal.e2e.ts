import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { PAYMENT_PROVIDER_PAGE } from './payment-page';
import { bodiesOf, countOf, toastTitled } from './settings-screens';
import { openDashboard } from './signed-in';

const harness = useHarness();
const VIEW = '/v1/portal';

const VIEW_REPLY = {
  business_name: 'Bright Pipes Plumbing',
  customer_name: 'Ann',
  quotes: [
    { id: 'q1', status: 'sent', total_cents: 48_050, lines: [{ quantity: 2, description: 'Valve' }] },
    { id: 'q2', status: 'sent', total_cents: 9_900, lines: [{ quantity: 1, description: 'Inspection' }] },
    {
      id: 'q3',
      status: 'approved',
      total_cents: 20_000,
      lines: [],
      signature_certificate: {
        signed: true,
        signer_name: 'Ann Lee',
        signed_at: '2026-03-01 10:00',
        document_hash: 'f00d',
      },
    },
    { id: 'q4', status: 'paid', total_cents: 100, lines: [] },
  ],
  appointments: [
    { id: 'a1', service: 'Drain clearing', starts_at: '2026-04-02T15:00:00Z', customer_confirmed_at: null },
    {
      id: 'a2',
      service: 'Heater check',
      starts_at: '2026-04-09T15:00:00Z',
      customer_confirmed_at: '2026-04-01T00:00:00Z',
    },
  ],
};

async function openPage(route: string) {
  // Opened with the owner's session in the shell: the customer's page must still send none of it.
  const opened = await openDashboard(harness, route, { shell: true, reducedMotion: true });
  await opened.page.locator('[data-screen] h1, [data-screen] h2').first().waitFor();
  return opened;
}

const quote = (page: Page, id: string) => page.locator(`[data-portal-quote="${id}"]`);
const visit = (page: Page, id: string) => page.locator(`[data-portal-appointment="${id}"]`);

describe('the customer portal', () => {
  it.each(['/portal/', '/portal/?t=%20%20'])('%s asks for the link and sends nothing', async (route) => {
    const { page } = await openPage(route);
    await page.getByText('Missing portal link').waitFor();
    await page.getByText('Open the link your service provider sent. It looks like /portal?t=…').waitFor();
    expect(countOf(harness, 'GET', VIEW)).toBe(0);
  });

  it('says the link is not valid when the view cannot be read', async () => {
    harness.api.on('GET', VIEW, { status: 404, json: { detail: 'Unknown link' } });
    const { page } = await openPage('/portal/?t=bad');
    await page.getByText("This link isn't valid").waitFor();
    await page.getByText('It may have expired. Ask the business for a new quote.').waitFor();
  });

  it('shows the quotes and visits with what each allows, without the owner session', async () => {
    harness.api.on('GET', VIEW, { json: VIEW_REPLY });
    const { page } = await openPage('/portal/?t=%20tok%201%20');
    await quote(page, 'q1').waitFor();
    const read = harness.api.requests.find((request) => request.path === VIEW)!;
    expect(read.query.get('token')).toBe('tok 1');
    expect(read.headers.authorization).toBeUndefined();
    expect(await page.locator('h1').textContent()).toBe('Bright Pipes Plumbing');
    await page.getByText('Hi Ann.').waitFor();
    expect(await quote(page, 'q1').locator('h2').textContent()).toBe('Quote · sent · $481');
    expect(await quote(page, 'q1').innerText()).toContain('2 × Valve');
    expect(await quote(page, 'q3').getByRole('button', { name: 'Sign and approve' }).count()).toBe(0);
    expect(await quote(page, 'q3').getByRole('button', { name: 'Pay now' }).count()).toBe(1);
    expect(await quote(page, 'q3').locator('[data-certificate] p').allTextContents()).toEqual([
      'Signed by Ann Lee',
      '2026-03-01 10:00',
      'Hash f00d',
      'Method: typed name on Ruvo (not DocuSign).',
    ]);
    expect(await quote(page, 'q4').getByRole('button').count()).toBe(0);
    expect(await visit(page, 'a2').innerText()).toContain('You confirmed this visit.');
    expect(await visit(page, 'a1').getByRole('button', { name: 'Confirm I will be there' }).count()).toBe(1);
  });

  it('shares the name and consent across quotes, signs one and reads the view again', async () => {
    harness.api.on('GET', VIEW, { json: VIEW_REPLY });
    harness.api.on('POST', '/v1/portal/quotes/q2/approve', { json: { ok: true } });
    const { page } = await openPage('/portal/?t=tok');
    const sign = (id: string) => quote(page, id).getByRole('button', { name: 'Sign and approve' });
    expect(await sign('q1').isDisabled()).toBe(true);
    await quote(page, 'q1').getByPlaceholder('Type your legal name').fill('Ann Lee');
    await quote(page, 'q1').getByRole('checkbox').check();
    expect(await sign('q2').isDisabled()).toBe(false);
    expect(await quote(page, 'q2').getByPlaceholder('Type your legal name').inputValue()).toBe('Ann Lee');
    await sign('q2').click();
    expect(await toastTitled(page, 'Quote approved')).toMatchObject({ kind: 'success' });
    expect(bodiesOf(harness, 'POST', '/v1/portal/quotes/q2/approve')).toEqual([
      { token: 'tok', typed_name: 'Ann Lee', consent: true },
    ]);
    expect(countOf(harness, 'GET', VIEW)).toBe(2);
  });

  it('reports a refused signature with the service message', async () => {
    harness.api.on('GET', VIEW, { json: VIEW_REPLY });
    harness.api.on('POST', '/v1/portal/quotes/q1/approve', { status: 400, json: { detail: 'Name is too short.' } });
    const { page } = await openPage('/portal/?t=tok');
    await quote(page, 'q1').getByRole('checkbox').check();
    await quote(page, 'q1').getByRole('button', { name: 'Sign and approve' }).click();
    expect(await toastTitled(page, "Couldn't approve")).toMatchObject({ description: 'Name is too short.' });
  });

  it('follows the checkout address of a payment', async () => {
    harness.api.on('GET', VIEW, { json: VIEW_REPLY });
    const checkout = `${harness.api.base}/checkout/s1`;
    harness.api.on('POST', '/v1/portal/quotes/q3/pay', { json: { checkout_url: checkout } });
    harness.api.on('GET', '/checkout/s1', PAYMENT_PROVIDER_PAGE);
    const { page } = await openPage('/portal/?t=tok');
    await quote(page, 'q3').getByRole('button', { name: 'Pay now' }).click();
    await page.waitForURL(checkout);
    expect(bodiesOf(harness, 'POST', '/v1/portal/quotes/q3/pay')).toEqual([{ token: 'tok' }]);
  });

  it('refuses a checkout address that is not a web page', async () => {
    harness.api.on('GET', VIEW, { json: VIEW_REPLY });
    harness.api.on('POST', '/v1/portal/quotes/q3/pay', { json: { checkout_url: 'javascript:alert(1)' } });
    const { page } = await openPage('/portal/?t=tok');
    await quote(page, 'q3').getByRole('button', { name: 'Pay now' }).click();
    expect(await toastTitled(page, "Couldn't start payment")).toMatchObject({
      description: 'The business still needs to connect Stripe.',
    });
  });

  it('confirms a visit and moves one to a local time sent as ISO', async () => {
    harness.api.on('GET', VIEW, { json: VIEW_REPLY });
    harness.api.on('POST', '/v1/portal/appointments/a1/confirm', { json: {} });
    harness.api.on('POST', '/v1/portal/appointments/a2/reschedule', { json: {} });
    const { page } = await openPage('/portal/?t=tok');
    await visit(page, 'a1').getByRole('button', { name: 'Confirm I will be there' }).click();
    await toastTitled(page, 'Appointment confirmed');
    expect(bodiesOf(harness, 'POST', '/v1/portal/appointments/a1/confirm')).toEqual([{ token: 'tok' }]);
    await visit(page, 'a2').getByLabel('New time').fill('2026-04-10T09:30');
    await visit(page, 'a2').getByRole('button', { name: 'Move' }).click();
    await toastTitled(page, 'Appointment moved');
    const expected = await page.evaluate(() => new Date('2026-04-10T09:30').toISOString());
    expect(bodiesOf(harness, 'POST', '/v1/portal/appointments/a2/reschedule')).toEqual([
      { token: 'tok', starts_at: expected },
    ]);
  });
});

describe('the review page', () => {
  it('asks for the link without a token', async () => {
    const { page } = await openPage('/review/');
    await page.getByText('Missing review link').waitFor();
  });

  it('sends the rating as a number, a blank name as Customer, and shows the thanks', async () => {
    harness.api.on('POST', '/v1/public/reviews/submit', { json: { ok: true } });
    const { page } = await openPage('/review/?t=r1');
    await page.getByText('How did we do?').waitFor();
    expect(await page.getByLabel('Rating').inputValue()).toBe('5');
    await page.getByRole('button', { name: 'Submit review' }).click();
    expect(countOf(harness, 'POST', '/v1/public/reviews/submit')).toBe(0);
    await page.getByLabel('Rating').selectOption({ label: '4 — good' });
    await page.getByLabel('Review').fill('  Quick and tidy.  ');
    await page.getByRole('button', { name: 'Submit review' }).click();
    await page.getByText('Review received').waitFor();
    expect(await toastTitled(page, 'Thanks for the review')).toMatchObject({ kind: 'success' });
    const [request] = harness.api.requests.filter((entry) => entry.path === '/v1/public/reviews/submit');
    expect(request.json()).toEqual({ token: 'r1', rating: 4, text: 'Quick and tidy.', reviewer_name: 'Customer' });
    expect(request.headers.authorization).toBeUndefined();
  });

  it('keeps the form after a refusal, with the service message', async () => {
    harness.api.on('POST', '/v1/public/reviews/submit', { status: 410, json: { detail: 'This link was used.' } });
    const { page } = await openPage('/review/?t=r1');
    await page.getByLabel('Review').fill('Fine.');
    await page.getByRole('button', { name: 'Submit review' }).click();
    expect(await toastTitled(page, "Couldn't submit the review")).toMatchObject({ description: 'This link was used.' });
    expect(await page.getByRole('button', { name: 'Submit review' }).isEnabled()).toBe(true);
  });
});
