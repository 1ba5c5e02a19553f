import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiRequest } from './harness/fake-api';
import { KIT_PREFIX, useHarness } from './harness/harness';
import { forwardApi } from './signed-in';

const harness = useHarness();
const START = new Date('2026-03-10T15:00:00Z');
const FORMS = `${KIT_PREFIX}?forms`;
const GEOCODE = '/v1/public/geocode';
const BYO = '/v1/dashboard/byo-number';

const SUGGESTIONS = [
  { label: '1 Main St, Denver, CO', lat: 39.74, lng: -104.99, state: 'CO' },
  { label: '1 Main St, Boulder, CO', lat: 40.01, lng: -105.27, state: 'CO' },
  { label: '1 Main St, Golden, CO', lat: '39.75', lng: -105.22, state: '' },
];

const geocodeRequests = () => harness.api.requests.filter((request) => request.path === GEOCODE);
const queries = () => geocodeRequests().map((request) => request.query.get('q'));

const openToasts = (page: Page) =>
  page.$$eval('[data-toast-region] [role="status"][data-state="open"]', (nodes) =>
    nodes.map((node) => [...node.querySelectorAll('p')].map((p) => p.textContent ?? '')),
  );

/** The card and the maps read these on every open of the page. */
function serveReads(status: unknown = { verified: false, pending: false, ruvo_number: null }) {
  harness.api.on('GET', BYO, { json: status });
  harness.api.otherwise('GET', '/v1/dashboard/settings', { json: { settings: {} } });
}

async function openForms(options: { clock?: Date; reducedMotion?: boolean } = {}) {
  // The page's own /api requests (the card's, the maps' settings) go to the fake API, as in a browser.
  const opened = await harness.open(FORMS, { ...options, prepare: (context) => forwardApi(context, harness.api.base) });
  await opened.page.locator('[data-kit="forms"]').waitFor();
  return opened.page;
}

describe('address search', () => {
  it('waits for three characters and 350 ms, and sends only the latest text', async () => {
    serveReads();
    harness.api.on('GET', GEOCODE, { json: { results: SUGGESTIONS } });
    const page = await openForms({ clock: START });
    const box = page.getByRole('combobox', { name: 'Address' });
    await box.fill('ab');
    await page.clock.runFor(1_000);
    expect(queries()).toEqual([]);

    await box.fill('abc');
    await page.clock.runFor(349);
    expect(queries()).toEqual([]);
    await page.clock.runFor(1);
    await expect.poll(queries).toEqual(['abc']);
    const [request] = geocodeRequests();
    expect(Object.fromEntries(request.query)).toEqual({ q: 'abc', limit: '5', countrycodes: 'us' });
    expect(request.headers.accept).toBe('application/json');
    expect(request.headers.authorization).toBeUndefined();
    expect(request.headers.cookie).toBeUndefined();
    await expect.poll(() => page.getByRole('listbox').getByRole('option').count()).toBe(3);

    await box.fill('abcd');
    await page.clock.runFor(200);
    await box.fill('abcde');
    await page.clock.runFor(350);
    await expect.poll(queries).toEqual(['abc', 'abcde']);
  });

  it('picks with the arrow keys and Enter, or with a press of the mouse', async () => {
    serveReads();
    harness.api.on('GET', GEOCODE, { json: { results: SUGGESTIONS } });
    const page = await openForms({ clock: START });
    const box = page.getByRole('combobox', { name: 'Address' });
    await box.fill('1 main');
    await page.clock.runFor(350);
    await expect.poll(() => page.getByRole('listbox').getByRole('option').count()).toBe(3);

    await box.press('ArrowUp');
    expect(await page.getByRole('listbox').getByRole('option', { selected: true }).textContent()).toBe(
      '1 Main St, Golden, CO',
    );
    await box.press('ArrowDown');
    await box.press('ArrowDown');
    expect(await page.getByRole('listbox').getByRole('option', { selected: true }).textContent()).toBe(
      '1 Main St, Boulder, CO',
    );
    await box.press('Enter');
    expect(await box.inputValue()).toBe('1 Main St, Boulder, CO');
    expect(await page.locator('[data-kit="picked"]').textContent()).toBe('1 Main St, Boulder, CO|40.01|-105.27');
    expect(await page.getByRole('listbox').count()).toBe(0);
    // A pick starts no search of its own.
    await page.clock.runFor(1_000);
    expect(queries()).toEqual(['1 main']);

    // The same text again is answered from this page's memory.
    await box.fill('1 MAIN ');
    await page.clock.runFor(350);
    await expect.poll(() => page.getByRole('listbox').getByRole('option').count()).toBe(3);
    expect(queries()).toEqual(['1 main']);
    await page.getByRole('option', { name: '1 Main St, Golden, CO' }).dispatchEvent('mousedown');
    expect(await page.locator('[data-kit="picked"]').textContent()).toBe('1 Main St, Golden, CO|39.75|-105.22');
  });

  it.each([
    [{ status: 502, json: { error: 'Upstream down' } }, 'Address lookup failed. Check your connection and try again.'],
    [{ json: { results: [] } }, 'No matches — try city + state, or a fuller street address.'],
  ])('answers %j with its message, and keeps the typed text', async (reply, message) => {
    serveReads();
    harness.api.on('GET', GEOCODE, reply);
    const page = await openForms({ clock: START });
    const box = page.getByRole('combobox', { name: 'Address' });
    await box.fill('nowhere at all');
    await page.clock.runFor(350);
    await expect.poll(() => page.locator('[data-kit="forms"] [role="status"]').first().textContent()).toBe(message);
    expect(await box.inputValue()).toBe('nowhere at all');
  });
});

describe('time and duration fields', () => {
  it('writes 12 PM as "12:00" and 12 AM as "00:00"', async () => {
    serveReads();
    const page = await openForms();
    const out = page.locator('[data-kit="time"]');
    await page.getByRole('combobox', { name: 'Opening hour' }).selectOption('12');
    expect(await out.textContent()).toBe('00:00');
    await page.getByRole('combobox', { name: 'Opening AM or PM' }).selectOption('PM');
    expect(await out.textContent()).toBe('12:00');
    await page.getByRole('combobox', { name: 'Opening minutes' }).selectOption('45');
    expect(await out.textContent()).toBe('12:45');
  });

  it('commits the duration when the field is left, within 5..480', async () => {
    serveReads();
    const page = await openForms();
    const field = page.getByRole('spinbutton', { name: 'Duration in minutes' });
    const out = page.locator('[data-kit="duration"]');
    await field.fill('3');
    expect(await out.textContent()).toBe('60');
    await field.blur();
    expect(await out.textContent()).toBe('5');
    expect(await field.inputValue()).toBe('5');
    await field.fill('500');
    await field.press('Tab');
    expect(await out.textContent()).toBe('480');
    await field.fill('');
    await field.blur();
    expect(await out.textContent()).toBe('480');
  });
});

describe('business number card', () => {
  const pending = {
    verified: false,
    pending: true,
    business_number: '',
    forwarding: {
      ruvo_number: '+17205550101',
      carriers: [
        { id: 'tmobile', name: 'T-Mobile', always: '**21*<number>#', no_answer: '', busy: '', cancel: '##21#' },
      ],
    },
  };

  it('runs one call at a time, each with its toast', async () => {
    serveReads(pending);
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    harness.api.on('POST', `${BYO}/start`, async () => {
      await held;
      return { json: { call_placed: true } };
    });
    harness.api.on('POST', `${BYO}/confirm`, { json: { verified: true } });
    harness.api.on('GET', `${BYO}/forwarding-test`, {
      json: { seen: true, from_number: '+13035550100', window_minutes: 15 },
    });
    const page = await openForms();
    const card = page.getByRole('region', { name: 'Use my business number' });
    await card.getByText('Forward calls to (720) 555-0101').waitFor();
    expect(await card.getByRole('row').nth(1).textContent()).toContain('Star star 21, then (720) 555-0101, then pound');

    const call = card.getByRole('button', { name: 'Call me with a code' });
    expect(await call.isDisabled()).toBe(true);
    await card.getByPlaceholder('(303) 555-0100').fill(' (303) 555-0100 ');
    await call.click();
    await card.getByRole('button', { name: 'Calling…' }).waitFor();
    expect(await card.getByRole('button', { name: 'Test my forwarding' }).isDisabled()).toBe(true);
    release();
    await expect
      .poll(() => openToasts(page))
      .toEqual([['Verification call placed', 'Answer the call. Ruvo will speak a six-digit code.']]);
    const start = harness.api.requests.find((request) => request.path === `${BYO}/start`)!;
    expect(start.json()).toEqual({ phone_number: '(303) 555-0100' });

    const codeField = card.getByLabel('Spoken 6-digit code');
    await codeField.fill('123 4567');
    expect(await codeField.inputValue()).toBe('123456');
    await card.getByRole('button', { name: 'Confirm number' }).click();
    await expect
      .poll(() => openToasts(page).then((toasts) => toasts.map((toast) => toast[0])))
      .toContain('Business number verified');
    expect(harness.api.requests.find((request) => request.path === `${BYO}/confirm`)!.json()).toEqual({
      code: '123456',
    });
    expect(await codeField.inputValue()).toBe('');

    await card.getByRole('button', { name: 'Test my forwarding' }).click();
    await card.getByText('Seen +13035550100 in the last 15 min').waitFor();
    const test = harness.api.requests.find((request) => request.path === `${BYO}/forwarding-test`)!;
    expect(test.query.get('minutes')).toBe('15');
    expect((await openToasts(page)).map((toast) => toast[0])).toContain('Forwarding works');
    const reads = harness.api.requests.filter(
      (request: ApiRequest) => request.path === BYO && request.method === 'GET',
    );
    expect(reads.length).toBeGreaterThanOrEqual(3);
  });

  it('reports the failures with their messages', async () => {
    serveReads(pending);
    harness.api.on('POST', `${BYO}/start`, { status: 400, json: { detail: 'That number is not a US number.' } });
    harness.api.on('GET', `${BYO}/forwarding-test`, { json: { seen: false, window_minutes: 15 } });
    const page = await openForms();
    const card = page.getByRole('region', { name: 'Use my business number' });
    await card.getByPlaceholder('(303) 555-0100').fill('+44 20 7946 0000');
    await card.getByRole('button', { name: 'Call me with a code' }).click();
    await expect
      .poll(() => openToasts(page))
      .toEqual([["Couldn't start verification", 'That number is not a US number.']]);
    await card.getByRole('button', { name: 'Test my forwarding' }).click();
    await card.getByText('No inbound in the last 15 min').waitFor();
    expect((await openToasts(page)).map((toast) => toast[0])).toContain('No forwarded call yet');
  });

  it('hides itself when its status cannot be read', async () => {
    harness.api.on('GET', BYO, { status: 500, json: { detail: 'down' } });
    harness.api.otherwise('GET', '/v1/dashboard/settings', { json: { settings: {} } });
    const page = await openForms();
    await expect.poll(() => harness.api.requests.filter((request) => request.path === BYO).length).toBeGreaterThan(0);
    await page.locator('[data-appointment-map]').waitFor();
    expect(await page.getByRole('region', { name: 'Use my business number' }).count()).toBe(0);
  });
});

describe('carrier guide', () => {
  it('advances every 4.5 s, wraps, pauses, and starts over on another carrier', async () => {
    serveReads();
    const page = await openForms({ clock: START });
    const guide = page.locator('[data-kit="guide"]');
    const step = () => guide.locator('[data-guide-step]').textContent();
    expect(await step()).toMatch(/^Step \d of 7 · Verizon$/);
    // The clock jumped ahead while the page loaded; another carrier starts the guide over from now.
    await guide.getByRole('button', { name: 'AT&T' }).click();
    expect(await step()).toBe('Step 1 of 7 · AT&T');
    await page.clock.runFor(4_499);
    expect(await step()).toBe('Step 1 of 7 · AT&T');
    await page.clock.runFor(1);
    expect(await step()).toBe('Step 2 of 7 · AT&T');
    await page.clock.runFor(4_500 * 6);
    expect(await step()).toBe('Step 1 of 7 · AT&T');

    await guide.getByRole('button', { name: 'Pause guide' }).click();
    await page.clock.runFor(10_000);
    expect(await step()).toBe('Step 1 of 7 · AT&T');

    await guide.getByRole('button', { name: 'Google Voice' }).click();
    expect(await step()).toBe('Step 1 of 4 · Google Voice');
    expect(await guide.getByRole('button', { name: 'Pause guide' }).count()).toBe(1);
    await page.clock.runFor(4_500);
    expect(await step()).toBe('Step 2 of 4 · Google Voice');
    expect(await guide.getByRole('link', { name: 'Open Google Voice forwarding help' }).count()).toBe(1);
  });

  it('lists the steps under reduced motion', async () => {
    serveReads();
    const page = await openForms({ reducedMotion: true });
    const guide = page.locator('[data-kit="guide"]');
    const steps = await guide.getByRole('list', { name: 'Verizon steps' }).getByRole('listitem').allTextContents();
    expect(steps).toHaveLength(7);
    expect(steps[2]).toBe('To forward every call, dial Star 72, then (720) 555-0101.');
    expect(await guide.locator('[data-guide-step]').count()).toBe(0);
  });
});
