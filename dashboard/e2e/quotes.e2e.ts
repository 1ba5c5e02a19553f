import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { copiedTexts, installFakeClipboard } from './fake-clipboard';
import { bodiesOf, countOf, toastTitled, toasts } from './settings-screens';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const LIST = '/v1/dashboard/quotes';

const QUOTES = [
  {
    id: 'q1',
    customer_id: 'c_1',
    status: 'sent',
    source: 'conversation',
    total_cents: 48_050,
    portal_url: 'https://portal.example/p?t=abc',
  },
  { id: 'q2', customer_id: 'c_far', status: 'paid', total_cents: 9_900, approved_name: 'Dana Wu' },
];

function serveQuotes(quotes: unknown[] = QUOTES) {
  serveSettings(harness, {
    client: { id: 'c1', name: 'Acme' },
    settings: { services: [{ name: 'Drain clearing', price_cents: 14_950 }, { name: 'Inspection' }] },
  });
  harness.api.on('GET', '/v1/dashboard/customers', {
    json: {
      customers: [
        { id: 'c_1', name: 'Ann Lee' },
        { id: 'c_2', name: 'Bo Park' },
      ],
    },
  });
  harness.api.on('GET', LIST, { json: { quotes } });
}

async function openQuotes(route = '/dashboard/quotes/', { refuseClipboard = false } = {}) {
  const opened = await openDashboard(harness, route, {
    shell: true,
    reducedMotion: true,
    prepare: (context) => installFakeClipboard(context, { refuse: refuseClipboard }),
  });
  await opened.page.locator('[data-screen="quotes"] h1').waitFor();
  return opened;
}

const dialogOf = (page: Page) => page.getByRole('dialog', { name: 'New quote' });
const row = (page: Page, id: string) => page.locator(`[data-quote="${id}"]`);

describe('the quotes list', () => {
  it('shows each quote with its customer, facts and the buttons it allows', async () => {
    serveQuotes();
    const { page } = await openQuotes();
    expect(await page.locator('[data-screen="quotes"] header').innerText()).toContain(
      'Estimates your customer can approve and pay.',
    );
    expect(await page.getByRole('link', { name: 'Open customers' }).getAttribute('href')).toMatch(
      /^\/dashboard\/customers\/?$/,
    );
    await expect.poll(() => row(page, 'q1').innerText()).toContain('Ann Lee');
    expect(await row(page, 'q1').locator('[data-quote-facts]').textContent()).toBe('sent · from conversation · $481');
    expect(await row(page, 'q2').innerText()).toContain('c_far');
    expect(await row(page, 'q2').locator('[data-quote-facts]').textContent()).toBe('paid · $99 · signed Dana Wu');
    expect(await row(page, 'q1').getByRole('button').allTextContents()).toEqual([
      'Copy portal link',
      'Request payment',
      'QuickBooks invoice',
      'Send for signature',
    ]);
    expect(await row(page, 'q2').getByRole('button').allTextContents()).toEqual([
      'QuickBooks invoice',
      'Send for signature',
    ]);
  });

  it('offers to write the first quote when there is none', async () => {
    serveQuotes([]);
    const { page } = await openQuotes();
    await page.getByText('No quotes yet').waitFor();
    await page.getByText('Write an estimate, send the portal link, and wait for a typed-name approval.').waitFor();
    await page.getByRole('button', { name: 'Write a quote' }).click();
    await dialogOf(page).waitFor();
  });

  it('keeps the loading state while the list cannot be read', async () => {
    serveQuotes();
    harness.api.on('GET', LIST, { status: 500, json: { detail: 'down' } });
    const { page } = await openDashboard(harness, '/dashboard/quotes/', { shell: true });
    await page.locator('[data-screen="quotes"] [role="status"][aria-label="Loading"]').waitFor();
    // The failed reply has reached the page.
    await expect
      .poll(
        () =>
          page.evaluate(
            (path) =>
              performance
                .getEntriesByType('resource')
                .some(
                  (entry) =>
                    new URL(entry.name).pathname === path && (entry as PerformanceResourceTiming).responseEnd > 0,
                ),
            LIST,
          ),
        { timeout: 10_000 },
      )
      .toBe(true);
    expect(await page.locator('[data-screen="quotes"] h1').count()).toBe(0);
    expect(await page.getByText(/couldn't/i).count()).toBe(0);
  });

  it('copies the portal link, opens the checkout through the shell and reports the invoice', async () => {
    serveQuotes();
    harness.api.on('POST', '/v1/dashboard/quotes/q1/pay', {
      json: { charge: { checkout_url: 'https://checkout.example/s' } },
    });
    harness.api.on('POST', '/v1/dashboard/quickbooks/invoice', { json: { invoice_id: 'INV-7' } });
    const { page, shell } = await openQuotes();
    shell!.handle('plugin:opener|open_url', () => null);
    await row(page, 'q1').getByRole('button', { name: 'Copy portal link' }).click();
    expect(await toastTitled(page, 'Portal link copied')).toMatchObject({ kind: 'info' });
    expect(await copiedTexts(page)).toEqual(['https://portal.example/p?t=abc']);
    await row(page, 'q1').getByRole('button', { name: 'Request payment' }).click();
    await expect
      .poll(() => shell!.calls.filter((call) => call.cmd === 'plugin:opener|open_url').map((call) => call.args))
      .toEqual([{ url: 'https://checkout.example/s' }]);
    await row(page, 'q1').getByRole('button', { name: 'QuickBooks invoice' }).click();
    expect(await toastTitled(page, 'QuickBooks invoice created')).toMatchObject({ description: 'Invoice INV-7' });
    expect(bodiesOf(harness, 'POST', '/v1/dashboard/quickbooks/invoice')).toEqual([{ quote_id: 'q1' }]);
    expect(countOf(harness, 'GET', LIST)).toBe(1);
  });

  it('reports a failed payment with the service message', async () => {
    serveQuotes();
    harness.api.on('POST', '/v1/dashboard/quotes/q1/pay', { status: 400, json: { detail: 'Stripe key revoked' } });
    const { page } = await openQuotes();
    await row(page, 'q1').getByRole('button', { name: 'Request payment' }).click();
    expect(await toastTitled(page, "Couldn't start payment")).toMatchObject({
      kind: 'error',
      description: 'Stripe key revoked',
    });
  });

  it('asks for a signature again, and refuses a reply that calls the quote signed', async () => {
    serveQuotes();
    let signed = false;
    harness.api.on('POST', '/v1/dashboard/quotes/q1/sign', () => ({
      json: signed
        ? { signed: true }
        : {
            signed: false,
            portal_url: 'https://portal.example/p?t=new',
            delivered: true,
            delivery_detail: 'Texted to Ann.',
          },
    }));
    const { page } = await openQuotes();
    await row(page, 'q1').getByRole('button', { name: 'Send for signature' }).click();
    expect(await toastTitled(page, 'Texted for signature')).toEqual({
      kind: 'success',
      title: 'Texted for signature',
      description: 'Texted to Ann. The customer types their name on the portal; it is not signed yet.',
    });
    expect(await copiedTexts(page)).toEqual(['https://portal.example/p?t=new']);
    signed = true;
    await row(page, 'q1').getByRole('button', { name: 'Send for signature' }).click();
    expect(await toastTitled(page, 'Send for signature looked signed')).toMatchObject({
      kind: 'error',
      description: 'Ruvo never marks a quote signed until the customer types their name.',
    });
    expect(await copiedTexts(page)).toHaveLength(1);
  });
});

describe('the new-quote dialog', () => {
  it('opens for the customer of the address and sends a priced service by name', async () => {
    serveQuotes();
    harness.api.on('POST', LIST, { json: { id: 'q9' } });
    harness.api.on('POST', '/v1/dashboard/quotes/q9/send', {
      json: { portal_url: 'https://portal.example/p?t=q9', delivered: false },
    });
    const { page } = await openQuotes('/dashboard/quotes/?customer=c_1');
    const dialog = dialogOf(page);
    await dialog.waitFor();
    await expect.poll(() => dialog.getByLabel('Customer').inputValue()).toBe('c_1');
    expect(await dialog.getByLabel('Service (price list)').locator('option').allTextContents()).toEqual([
      'Custom line…',
      'Drain clearing · $149.50',
      'Inspection · no price',
    ]);
    await dialog.getByLabel('Unit price (dollars)').fill('7');
    await dialog.getByLabel('Service (price list)').selectOption('Inspection');
    expect(await dialog.getByLabel('Description').inputValue()).toBe('Inspection');
    expect(await dialog.getByLabel('Unit price (dollars)').inputValue()).toBe('7');
    await dialog.getByLabel('Service (price list)').selectOption('Drain clearing');
    expect(await dialog.getByLabel('Unit price (dollars)').inputValue()).toBe('149.50');
    await dialog.getByRole('button', { name: 'Create and send' }).click();
    expect(await toastTitled(page, 'Quote ready — not sent')).toMatchObject({
      kind: 'info',
      description: 'Portal link copied. Send it to the customer.',
    });
    expect(bodiesOf(harness, 'POST', LIST)).toEqual([{ customer_id: 'c_1', service_names: ['Drain clearing'] }]);
    expect(await copiedTexts(page)).toEqual(['https://portal.example/p?t=q9']);
    await expect.poll(() => dialog.count()).toBe(0);
    await expect.poll(() => countOf(harness, 'GET', LIST)).toBe(2);
    // The description and the choice start over; the customer and price stay.
    await page.getByRole('button', { name: 'New quote' }).click();
    expect(await dialog.getByLabel('Description').inputValue()).toBe('');
    expect(await dialog.getByLabel('Service (price list)').inputValue()).toBe('');
    expect(await dialog.getByLabel('Customer').inputValue()).toBe('c_1');
    expect(await dialog.getByLabel('Unit price (dollars)').inputValue()).toBe('149.50');
  });

  it('sends a custom line in cents, nothing without a description, and stays open on a failed send', async () => {
    serveQuotes();
    harness.api.on('POST', LIST, { json: { id: 'q9' } });
    harness.api.on('POST', '/v1/dashboard/quotes/q9/send', { status: 503, json: { detail: 'Texting is down.' } });
    const { page } = await openQuotes();
    await page.getByRole('button', { name: 'New quote' }).click();
    const dialog = dialogOf(page);
    expect(await dialog.getByRole('button', { name: 'Create and send' }).isDisabled()).toBe(true);
    await dialog.getByLabel('Customer').selectOption('c_2');
    await dialog.getByLabel('Quantity').fill('2');
    await dialog.getByLabel('Unit price (dollars)').fill('12.5');
    await dialog.getByRole('button', { name: 'Create and send' }).click();
    expect(countOf(harness, 'POST', LIST)).toBe(0);
    await dialog.getByLabel('Description').fill('Replace valve');
    await dialog.getByRole('button', { name: 'Create and send' }).click();
    expect(await toastTitled(page, "Couldn't create the quote")).toMatchObject({ description: 'Texting is down.' });
    expect(bodiesOf(harness, 'POST', LIST)).toEqual([
      { customer_id: 'c_2', lines: [{ description: 'Replace valve', quantity: 2, unit_cents: 1250 }] },
    ]);
    expect(await dialog.isVisible()).toBe(true);
    expect((await toasts(page)).map((toast) => toast.title)).toEqual(["Couldn't create the quote"]);
  });
});
