import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';
const LOCATIONS = '/v1/dashboard/locations';

const record = (settings: Record<string, unknown> = {}) => ({
  client: { id: 'c1', name: 'Acme', timezone: 'America/Denver', plan_tier: 'starter' },
  settings: {
    business_name: 'Acme Plumbing',
    business_phone: '15551234567',
    primary_profession: 'plumbing',
    city: 'Denver',
    service_area_lat: 39.74,
    service_area_lng: -104.99,
    timezone: 'America/Denver',
    hours: { saturday: { closed: false } },
    services: ['Drain cleaning', { name: ' ' }],
    google_review_url: null,
    conversational_quotes_enabled: false,
    quote_disclaimer: null,
    ...settings,
  },
});

const patches = () => harness.api.requests.filter((request) => request.method === 'PATCH' && request.path === SETTINGS);
const toasts = (page: Page) =>
  page
    .locator('[data-toast-region] [role="status"]')
    .evaluateAll((cards) => cards.map((card) => [...card.querySelectorAll('p')].map((p) => p.textContent)));

async function openProfile(settings: Record<string, unknown> = {}) {
  serveSettings(harness, record(settings));
  const opened = await openDashboard(harness, '/dashboard/settings/business/', { shell: true });
  await opened.page.locator('[data-screen="business"]').waitFor();
  return opened;
}

const save = (page: Page) => page.getByRole('button', { name: 'Save changes' }).click();

describe('the business profile', () => {
  it('shows the record and saves the whole body, with the picked place as the map centre', async () => {
    harness.api.on('GET', '/v1/public/geocode', {
      json: { results: [{ label: 'Golden, Colorado, United States', lat: 39.7555, lng: -105.2211, state: 'CO' }] },
    });
    harness.api.on('PATCH', SETTINGS, { json: { entries_added: 1 } });
    const { page } = await openProfile();
    page.setDefaultTimeout(5_000);
    const name = page.getByRole('textbox', { name: 'Business name' });
    expect(await name.inputValue()).toBe('Acme Plumbing');
    expect(await page.getByRole('textbox', { name: 'Your business number' }).inputValue()).toBe('(555) 123-4567');
    expect(await page.getByRole('combobox', { name: 'Industry' }).inputValue()).toBe('plumbing');

    await name.fill('  Acme Pipes ');
    await page.getByRole('combobox', { name: 'Industry' }).selectOption('other');
    await page.getByRole('textbox', { name: 'Describe the business' }).fill(' Pipes and more ');
    const city = page.getByRole('combobox', { name: 'Service location' });
    await city.fill('Golden');
    await page.getByRole('option', { name: 'Golden, Colorado, United States' }).click();
    expect(await city.inputValue()).toBe('Golden');
    const centre = await page.evaluate(() => JSON.parse(localStorage.getItem('ruvo.map_center') ?? 'null'));
    expect(centre).toMatchObject({ lat: 39.7555, lng: -105.2211, label: 'Golden, Colorado, United States' });
    await page.getByRole('spinbutton', { name: 'Service 1 price in dollars' }).fill('149.5');
    await page.getByRole('button', { name: 'Review link and plan' }).click();
    expect(await page.getByRole('textbox', { name: 'Plan' }).inputValue()).toBe('Starter');
    await page.getByRole('textbox', { name: 'Google review link' }).fill(' https://g.page/r/abc/review ');

    await save(page);
    await expect
      .poll(() => toasts(page))
      .toContainEqual(['Ruvo learned your prices', 'Ruvo learned 1 list price from your services.']);
    expect(patches().map((request) => request.json())).toEqual([
      {
        business_name: 'Acme Pipes',
        business_phone: '(555) 123-4567',
        primary_profession: 'other',
        industry_description: 'Pipes and more',
        city: 'Golden',
        service_area_lat: 39.7555,
        service_area_lng: -105.2211,
        timezone: 'America/Denver',
        hours: {
          monday: { open: '08:00', close: '17:00', closed: false },
          tuesday: { open: '08:00', close: '17:00', closed: false },
          wednesday: { open: '08:00', close: '17:00', closed: false },
          thursday: { open: '08:00', close: '17:00', closed: false },
          friday: { open: '08:00', close: '17:00', closed: false },
          saturday: { open: '09:00', close: '13:00', closed: false },
          sunday: { open: '09:00', close: '13:00', closed: true },
        },
        services: [
          {
            name: 'Drain cleaning',
            duration_minutes: 60,
            emergency: false,
            price_cents: 14950,
            quoteable: false,
            quote_mode: 'exact',
            price_min_cents: null,
            price_max_cents: null,
            pricing_notes: '',
          },
        ],
        google_review_url: 'https://g.page/r/abc/review',
        conversational_quotes_enabled: false,
        quote_disclaimer: null,
      },
    ]);
    await page.getByText('Last train: Ruvo learned 1 list prices.').waitFor();
  });

  it('sends no profession for an unknown stored one, and null coordinates for a typed city', async () => {
    harness.api.on('PATCH', SETTINGS, { json: { entries_added: 0 } });
    const { page } = await openProfile({ primary_profession: 'underwater_welding' });
    expect(await page.getByRole('combobox', { name: 'Industry' }).inputValue()).toBe('');
    await page.getByRole('combobox', { name: 'Service location' }).fill('Bo');
    await save(page);
    await expect.poll(() => patches().length).toBe(1);
    const body = patches()[0]!.json<Record<string, unknown>>();
    expect(body).not.toHaveProperty('primary_profession');
    expect([body.city, body.service_area_lat, body.service_area_lng]).toEqual(['Bo', null, null]);
    // Nothing new learned: the toast is repeated above the form until the screen is left.
    await page.locator('[data-screen="business"]').getByText('Saved — nothing new to learn').waitFor();
    await page.getByText('No priced services trained yet.').waitFor();
  });

  it('keeps the typed values after a refused save, toasting the service message', async () => {
    harness.api.on('PATCH', SETTINGS, { status: 422, json: { detail: 'Business name is taken' } });
    const { page } = await openProfile();
    await page.getByRole('textbox', { name: 'Business name' }).fill('Acme Two');
    await save(page);
    await expect.poll(() => toasts(page)).toContainEqual(['Save failed', 'Business name is taken']);
    expect(await page.getByRole('textbox', { name: 'Business name' }).inputValue()).toBe('Acme Two');
  });

  it('stops a save with a blank time zone and opens its section', async () => {
    const { page } = await openProfile({ timezone: '' });
    harness.api.on('PATCH', SETTINGS, { json: {} });
    // The client's zone fills in a missing one; clear it as an owner would.
    await page.getByRole('button', { name: 'Timezone' }).click();
    await page.getByRole('textbox', { name: 'Timezone' }).fill('  ');
    await page.getByRole('button', { name: 'Less' }).first().click();
    expect(await page.getByRole('textbox', { name: 'Timezone' }).count()).toBe(0);
    await save(page);
    await page.getByRole('textbox', { name: 'Timezone' }).waitFor();
    expect(
      await page.getByRole('textbox', { name: 'Timezone' }).evaluate((input) => document.activeElement === input),
    ).toBe(true);
    expect(patches()).toEqual([]);
  });
});

describe('the locations list', () => {
  it('adds a location and lists it, 0, 0 being a pin', async () => {
    let locations: unknown[] = [];
    harness.api.on('GET', LOCATIONS, () => ({ json: { locations } }));
    harness.api.on('POST', LOCATIONS, (request) => {
      locations = [...locations, { id: `l${locations.length + 1}`, ...request.json<object>() }];
      return { json: { ok: true } };
    });
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/locations/', { shell: true });
    await page.getByText('No locations yet').waitFor();
    await page.getByRole('textbox', { name: 'Name' }).fill(' Yard ');
    await page.getByRole('textbox', { name: 'Latitude (optional)' }).fill('0');
    await page.getByRole('textbox', { name: 'Longitude (optional)' }).fill('0');
    await page.getByRole('button', { name: 'Add location' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['Location saved']);
    await page.getByText('Yard · 0, 0').waitFor();
    expect(await page.getByRole('textbox', { name: 'Name' }).inputValue()).toBe('');

    await page.getByRole('textbox', { name: 'Name' }).fill('Shop');
    await page.getByRole('textbox', { name: 'Address' }).fill('1 Main St');
    await page.getByRole('textbox', { name: 'Latitude (optional)' }).fill('north');
    await page.getByRole('button', { name: 'Add location' }).click();
    await page.getByText('Shop · 1 Main St · no pin').waitFor();
    const posted = harness.api.requests.filter((request) => request.method === 'POST' && request.path === LOCATIONS);
    expect(posted.map((request) => request.json())).toEqual([
      { name: 'Yard', address: '', lat: 0, lng: 0 },
      { name: 'Shop', address: '1 Main St', lat: null, lng: null },
    ]);
  });

  it('toasts a refused location', async () => {
    harness.api.on('GET', LOCATIONS, { json: { locations: [] } });
    harness.api.on('POST', LOCATIONS, { status: 400, json: { detail: 'Name is required' } });
    serveSettings(harness);
    const { page } = await openDashboard(harness, '/dashboard/settings/locations/', { shell: true });
    await page.getByRole('textbox', { name: 'Name' }).fill('Yard');
    await page.getByRole('button', { name: 'Add location' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(["Couldn't save the location", 'Name is required']);
    expect(await page.getByRole('textbox', { name: 'Name' }).inputValue()).toBe('Yard');
  });
});
