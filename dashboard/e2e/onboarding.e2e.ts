import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, owner, serveSettings } from './signed-in';

const harness = useHarness();
const D = '/v1/dashboard';
const DRAFT_KEY = 'ruvo-onboarding-wizard-v4';

/** A draft that is ready for Go live. */
const readyDraft = (changes: Record<string, unknown> = {}) =>
  JSON.stringify({
    businessName: 'Bright Pipes',
    contactName: 'Ana Ruiz',
    city: 'Austin',
    cityLat: 30.27,
    cityLng: -97.74,
    cityState: 'Texas',
    profession: 'plumbing',
    notificationEmail: 'ana@bright.test',
    services: [{ name: 'Drain cleaning', duration_minutes: 60, emergency: false, price_cents: 12900 }],
    faqs: [{ question: 'Licensed?', answer: 'Yes, fully.', source: 'website' }],
    stepIdx: 7,
    ...changes,
  });

function serveWizard() {
  serveSettings(harness);
  harness.api.on('GET', `${D}/me`, { json: owner });
}

async function openWizard(draft?: string) {
  serveWizard();
  return openDashboard(harness, '/onboarding/', { shell: true, storage: draft ? { [DRAFT_KEY]: draft } : {} });
}

const heading = (page: Page) => page.getByRole('heading', { level: 1 });
const main = (page: Page) => page.getByRole('navigation', { name: 'Setup navigation' }).getByRole('button').last();
const stored = (page: Page, key: string) => page.evaluate((name) => localStorage.getItem(name), key);
const writes = () =>
  harness.api.requests
    .filter((request) => request.method !== 'GET' || request.path === `${D}/me`)
    .filter((request) => request.path !== `${D}/auth/refresh`)
    .map((request) => `${request.method} ${request.path}`);

describe('the set-up wizard', () => {
  it('walks to the Calendar step, and a reload resumes there with every answer', async () => {
    const { page } = await openWizard();
    await heading(page).getByText("Let's set up your business.").waitFor();
    expect(await page.getByText('Setup · Step 1 of 8 · Business').count()).toBe(1);
    await page.getByLabel('Business name').fill('Bright Pipes');
    expect(await main(page).isDisabled()).toBe(true);
    await page.getByRole('option', { name: 'Plumbing', exact: true }).click();
    harness.api.on('GET', '/v1/public/geocode', {
      json: { results: [{ label: 'Austin, Travis County, Texas', lat: 30.27, lng: -97.74, state: 'Texas' }] },
    });
    await page.getByPlaceholder('Lakewood, CO').fill('Austin');
    await page.getByRole('option', { name: 'Austin, Travis County, Texas' }).click();
    expect(await page.getByPlaceholder('Lakewood, CO').inputValue()).toBe('Austin');
    expect(JSON.parse((await stored(page, 'ruvo.map_center'))!)).toMatchObject({ lat: 30.27, lng: -97.74 });
    await main(page).click();

    await heading(page).getByText('Where should we reach you?').waitFor();
    // Filled from the signed-in user's address; empty, the step may be skipped.
    expect(await page.getByLabel('Alert email').inputValue()).toBe(owner.email);
    await page.getByLabel('Alert email').fill('');
    expect(await main(page).textContent()).toBe('Skip for now →');
    await page.getByLabel('Alert email').fill('ana@bright.test');
    expect(await main(page).textContent()).toBe('Continue →');
    await main(page).click();

    await heading(page).getByText('Your Ruvo number').waitFor();
    expect(await main(page).textContent()).toBe('Skip for now →');
    await main(page).click();

    await heading(page).getByText('What do you do?').waitFor();
    await page.getByText('Add a service name to continue, or skip for now').waitFor();
    await page.getByLabel('Service 1 name').fill('Drain cleaning');
    await main(page).click();

    await heading(page).getByText('When are you open?').waitFor();
    await main(page).click();

    await heading(page).getByText('Where should Ruvo book appointments?').waitFor();
    await page.getByRole('radio', { name: /Cal\.com/ }).click();
    expect(await main(page).isDisabled()).toBe(true);
    await page.getByLabel('Cal.com username').fill('brightpipes');
    expect(await page.getByText('Setup · Step 6 of 8 · Calendar').count()).toBe(1);

    await page.reload({ waitUntil: 'load' });
    await heading(page).getByText('Where should Ruvo book appointments?').waitFor();
    expect(await page.getByLabel('Cal.com username').inputValue()).toBe('brightpipes');
    expect(await page.getByRole('radio', { name: /Cal\.com/ }).getAttribute('aria-checked')).toBe('true');
    for (let step = 0; step < 5; step++) await page.getByRole('button', { name: 'Back' }).click();
    await heading(page).getByText("Let's set up your business.").waitFor();
    expect(await page.getByLabel('Business name').inputValue()).toBe('Bright Pipes');
    expect(await page.getByRole('option', { name: 'Plumbing', exact: true }).getAttribute('aria-selected')).toBe(
      'true',
    );
    expect(JSON.parse((await stored(page, DRAFT_KEY))!)).toMatchObject({
      notificationEmail: 'ana@bright.test',
      services: [{ name: 'Drain cleaning' }],
      city: 'Austin',
      cityLat: 30.27,
      cityState: 'Texas',
      calendarProvider: 'calcom',
      stepIdx: 0,
    });
    expect(writes()).toEqual([]);
  });

  it('goes live: its calls in order, the answers kept, the draft gone, the dashboard with the toast', async () => {
    const { page } = await openWizard(readyDraft());
    harness.api.on('PATCH', `${D}/settings`, { json: { entries_added: 1 } });
    harness.api.on('POST', `${D}/onboarding/website-confirm`, { json: {} });
    harness.api.on('PATCH', `${D}/me`, { json: {} });
    harness.api.on('POST', `${D}/onboarding/complete`, { json: {} });
    harness.api.on('POST', `${D}/admin/mode`, { json: { available: true, current: 'active' } });
    await heading(page).getByText('Ready when you are.').waitFor();
    await page.getByRole('button', { name: 'Go live →' }).click();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    await page.getByText('Ruvo learned your prices').waitFor();
    expect(writes()).toEqual([
      `PATCH ${D}/settings`,
      `POST ${D}/onboarding/website-confirm`,
      `PATCH ${D}/me`,
      `POST ${D}/onboarding/complete`,
      `POST ${D}/admin/mode`,
      `GET ${D}/me`,
    ]);
    const body = (path: string, method: string) =>
      harness.api.requests.find((request) => request.path === path && request.method === method)!.json();
    expect(body(`${D}/settings`, 'PATCH')).toMatchObject({
      business_name: 'Bright Pipes',
      city: 'Austin',
      timezone: 'America/Chicago',
      services: [{ name: 'Drain cleaning', duration_minutes: 60, emergency: false, price_cents: 12900 }],
    });
    expect(body(`${D}/onboarding/website-confirm`, 'POST')).toEqual({
      faqs: [{ question: 'Licensed?', answer: 'Yes, fully.' }],
      business_name: 'Bright Pipes',
    });
    expect(body(`${D}/admin/mode`, 'POST')).toEqual({ mode: 'active', reason: 'Onboarding go-live step completed' });
    expect(await stored(page, 'ruvo-onboarding-complete')).toBe('1');
    expect(await stored(page, DRAFT_KEY)).toBeNull();
    expect(JSON.parse((await stored(page, 'ruvo-onboarding-data'))!)).toMatchObject({
      businessName: 'Bright Pipes',
      niche: 'plumbing',
      contactName: 'Ana Ruiz',
      calendarProvider: 'internal',
    });
  });

  it('stays with "Setup did not save" and the formatted message when the settings are refused', async () => {
    const { page } = await openWizard(readyDraft());
    harness.api.on('PATCH', `${D}/settings`, {
      status: 422,
      json: { detail: [{ loc: ['body', 'business_name'], msg: 'field required', type: 'missing' }] },
    });
    await page.getByRole('button', { name: 'Go live →' }).click();
    await page.getByText('Setup did not save').waitFor();
    await page.getByText('Business name: field required Ruvo is not live until this succeeds.').waitFor();
    expect(new URL(page.url()).pathname).toMatch(/^\/onboarding\/?$/);
    expect(await page.getByRole('button', { name: 'Go live →' }).isEnabled()).toBe(true);
    expect(await stored(page, DRAFT_KEY)).not.toBeNull();
    expect(writes()).toEqual([`PATCH ${D}/settings`]);
  });

  it('still lands on the dashboard when answering cannot be switched on', async () => {
    const { page } = await openWizard(readyDraft({ faqs: [], contactName: '' }));
    harness.api.on('PATCH', `${D}/settings`, { json: {} });
    harness.api.on('POST', `${D}/onboarding/complete`, { status: 500, json: { detail: 'down' } });
    harness.api.on('POST', `${D}/admin/mode`, { status: 403, json: { detail: 'Mode switching is locked.' } });
    await page.getByRole('button', { name: 'Go live →' }).click();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    await page.getByText('Settings saved — turn on answering').waitFor();
    await page.getByText('Mode switching is locked. Open Settings → How Ruvo answers to go live.').waitFor();
    expect(await stored(page, 'ruvo-onboarding-complete')).toBe('1');
  });

  it('skips without switching anything on', async () => {
    const { page } = await openWizard(readyDraft());
    harness.api.on('PATCH', `${D}/settings`, { json: {} });
    harness.api.on('POST', `${D}/onboarding/complete`, { json: {} });
    await page.getByRole('button', { name: 'Skip for now — explore the dashboard' }).click();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    await page.getByText('Exploring the dashboard').waitFor();
    expect(writes()).toEqual([`PATCH ${D}/settings`, `POST ${D}/onboarding/complete`]);
    expect(await stored(page, 'ruvo-onboarding-complete')).toBe('1');
    expect(await stored(page, DRAFT_KEY)).toBeNull();
  });

  it('suggests the area code, lists numbers by itself and provisions the one picked', async () => {
    harness.api.on('GET', `${D}/channels/phone/available`, {
      json: { numbers: [{ phone_number: '+13035550111', locality: 'Denver', region: 'CO' }] },
    });
    harness.api.on('POST', `${D}/channels/phone`, { json: { phone_number: '+13035550111' } });
    harness.api.on('GET', `${D}/byo-number`, { json: { verified: false, pending: false } });
    const { page } = await openWizard(readyDraft({ stepIdx: 2, businessPhone: '(303) 555-0100' }));
    await heading(page).getByText('Your Ruvo number').waitFor();
    await page.getByText('Suggested from your published business phone: 303').waitFor();
    await page.getByText('Denver, CO').waitFor();
    const search = harness.api.requests.find((request) => request.path === `${D}/channels/phone/available`)!;
    expect(Object.fromEntries(search.query)).toEqual({ country: 'US', area_code: '303' });
    await page.getByRole('button', { name: 'Get this number' }).click();
    await page.getByText('Ruvo number ready').waitFor();
    await page.getByText('Ruvo number: (303) 555-0111').waitFor();
    expect(await page.getByRole('button', { name: 'Yours' }).isDisabled()).toBe(true);
    expect(await main(page).textContent()).toBe('Continue →');
    const provision = harness.api.requests.find((request) => request.method === 'POST')!;
    expect(provision.json()).toEqual({ country: 'US', area_code: '303', phone_number: '+13035550111' });
    await page.getByText('Use my business number').waitFor();
    expect(JSON.parse((await stored(page, DRAFT_KEY))!).ruvoNumber).toBe('+13035550111');
  });

  it('reads the website into drafts that the Services step shows with their badge', async () => {
    harness.api.on('POST', `${D}/onboarding/website-preview`, {
      json: {
        pages_fetched: 3,
        services: [{ name: 'Sewer camera', duration_minutes: 0 }],
        faqs: [{ question: 'Weekends?', answer: 'Saturdays until 1.' }],
      },
    });
    const { page } = await openWizard(readyDraft({ stepIdx: 0, services: [], faqs: [] }));
    await page.getByLabel('Website').fill('bright.test');
    await page.getByRole('button', { name: 'Read my website' }).click();
    await page
      .getByText('Read 3 pages. 1 service and 1 FAQ are drafts — nothing is saved until you tap Go live.')
      .waitFor();
    const read = harness.api.requests.find((request) => request.path === `${D}/onboarding/website-preview`)!;
    expect(read.json()).toEqual({ url: 'https://bright.test' });
    for (let step = 0; step < 3; step++) await main(page).click();
    await heading(page).getByText('What do you do?').waitFor();
    expect(await page.getByLabel('Service 1 name').inputValue()).toBe('Sewer camera');
    expect(await page.getByLabel('Service 1 duration in minutes').inputValue()).toBe('60');
    await page.getByText('from your website').first().waitFor();
    expect(await page.getByLabel('FAQ 1 question').inputValue()).toBe('Weekends?');
  });

  it.each([
    [false, true],
    [true, false],
  ])('with reduced motion %s the steps slide: %s', async (reducedMotion, slides) => {
    serveWizard();
    const { page } = await openDashboard(harness, '/onboarding/', {
      shell: true,
      reducedMotion,
      storage: { [DRAFT_KEY]: readyDraft({ stepIdx: 1 }) },
    });
    await heading(page).getByText('Where should we reach you?').waitFor();
    // The animation features arrive after the first paint.
    await page.waitForLoadState('networkidle');
    const seen = await page.evaluate(async () => {
      const buttons = document.querySelectorAll('nav[aria-label="Setup navigation"] button');
      (buttons[buttons.length - 1] as HTMLButtonElement).click();
      const styles: string[] = [];
      const until = performance.now() + 800;
      while (performance.now() < until) {
        await new Promise(requestAnimationFrame);
        const panel = document.querySelector<HTMLElement>('[data-step]');
        if (panel) styles.push(getComputedStyle(panel).transform);
      }
      return [...new Set(styles)];
    });
    expect(seen.some((transform) => transform !== 'none' && transform !== 'matrix(1, 0, 0, 1, 0, 0)')).toBe(slides);
    await heading(page).getByText('Your Ruvo number').waitFor();
  });
});
