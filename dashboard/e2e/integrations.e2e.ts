import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { ApiReply, ApiRequest } from './harness/fake-api';
import { useHarness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

const harness = useHarness();
const SETTINGS = '/v1/dashboard/settings';
const SCREEN = '/dashboard/settings/integrations/';
const START = new Date('2026-03-10T15:00:00Z');
const SIGN_IN = 'https://accounts.example.test/o/oauth2/auth?client=ruvo';

const baseRecord = {
  client: { id: 'c1', name: 'Acme', plan_tier: 'starter' },
  settings: { business_name: 'Acme' },
  integrations: {},
  oauth_available: ['google_calendar', 'outlook_calendar', 'google_business', 'facebook'],
  oauth_setup_needed: ['quickbooks'],
  oauth_accounts: {},
  oauth_reconnect_needed: [],
};

const webhooks = (fields: Record<string, unknown> = {}) => ({
  setup: { guide: 'Paste the Catch Hook URL below.' },
  api_key: { configured: false, key_prefix: '' },
  events: ['lead.created', 'appointment.booked'],
  subscriptions: [],
  deliveries: [],
  ...fields,
});

function serveScreen(record: unknown = baseRecord) {
  serveSettings(harness, record);
  harness.api.otherwise('GET', '/v1/dashboard/webhooks', { json: webhooks() });
}

const requestsOf = (method: string, path: string) =>
  harness.api.requests.filter((request) => request.method === method && request.path === path);
const settingsReads = () => requestsOf('GET', SETTINGS).length;
const toasts = (page: Page) =>
  page
    .locator('[data-toast-region] [role="status"]')
    .evaluateAll((cards) => cards.map((card) => [...card.querySelectorAll('p')].map((p) => p.textContent)));
const tile = (page: Page, id: string) => page.locator(`[data-integration="${id}"]`);

interface ScreenOptions {
  clock?: Date;
  /** Requests to these paths fail as a lost connection would. */
  unreachable?: string[];
}

async function openScreen(route = SCREEN, { unreachable = [], ...options }: ScreenOptions = {}) {
  const opened = await openDashboard(harness, route, {
    shell: true,
    ...options,
    prepare: async (context) => {
      for (const path of unreachable)
        await context.route(
          (url) => url.pathname === path,
          (request) => request.abort(),
        );
    },
  });
  await opened.page.locator('[data-screen="integrations"]').waitFor();
  return opened;
}

async function openAdvanced(page: Page) {
  await page.getByText('Advanced', { exact: true }).click();
  await page.locator('[data-webhooks] [data-api-key]').waitFor();
}

describe('the integrations tiles', () => {
  it('hands the sign-in link to the shell and reloads the record every 4 s until 120 s after the start', async () => {
    let connected = false;
    serveScreen();
    harness.api.on('GET', SETTINGS, () => ({
      json: connected
        ? {
            ...baseRecord,
            integrations: { google_calendar: true },
            oauth_accounts: { google_calendar: 'me@acme.test' },
          }
        : baseRecord,
    }));
    harness.api.on('POST', '/v1/dashboard/integrations/google_calendar/connect', { json: { authorize_url: SIGN_IN } });
    const { page, shell } = await openScreen(SCREEN, { clock: START });
    shell!.handle('plugin:opener|open_url', () => null);
    expect(
      await page.getByText('Connect the accounts Ruvo books and reviews against. You can finish later.').count(),
    ).toBe(1);

    await tile(page, 'google_calendar').getByRole('button', { name: 'Connect Google Calendar' }).click();
    await expect
      .poll(() => shell!.calls.filter((call) => call.cmd === 'plugin:opener|open_url').map((call) => call.args))
      .toEqual([{ url: SIGN_IN }]);
    await expect
      .poll(() => toasts(page))
      .toContainEqual([
        'Finish connecting in your browser',
        'A browser window opened for sign-in. After you approve access, return to Ruvo — this card will show Connected as your email.',
      ]);
    await page.getByText('Connecting the calendar').waitFor();
    const before = settingsReads();

    for (let beat = 1; beat <= 3; beat += 1) {
      await page.clock.runFor(4_000);
      await expect.poll(settingsReads).toBe(before + beat);
    }
    connected = true;
    await page.clock.runFor(4_000);
    await expect.poll(() => tile(page, 'google_calendar').getAttribute('data-state')).toBe('connected');
    expect(await tile(page, 'google_calendar').locator('[data-tile-line]').textContent()).toBe(
      'Connected as me@acme.test',
    );
    await page.getByText('1 connected · tap any tile to manage.').waitFor();

    // Connecting again while the watch runs does not extend it.
    harness.api.on('POST', '/v1/dashboard/integrations/outlook_calendar/connect', { json: { authorize_url: SIGN_IN } });
    await tile(page, 'outlook_calendar').getByRole('button', { name: 'Connect Microsoft Outlook' }).click();
    await expect.poll(() => requestsOf('POST', '/v1/dashboard/integrations/outlook_calendar/connect').length).toBe(1);

    // Beats at 4 s … 116 s reload; the one at 120 s is past the span.
    await page.clock.runFor(100_000);
    await expect.poll(settingsReads).toBe(before + 29);
    await page.clock.runFor(12_000);
    await page.getByText('Connecting the calendar').waitFor({ state: 'detached' });
    await page.clock.runFor(20_000);
    expect(settingsReads()).toBe(before + 29);
  });

  it('sends nothing for a tile that is not available yet', async () => {
    serveScreen({ ...baseRecord, oauth_setup_needed: ['quickbooks'], oauth_available: [] });
    const { page } = await openScreen();
    expect(await page.title()).toBe('Integrations · Ruvo');
    const quickbooks = tile(page, 'quickbooks');
    expect(await quickbooks.getAttribute('data-state')).toBe('setup_needed');
    const button = quickbooks.getByRole('button', { name: 'Coming soon' });
    expect(await button.isDisabled()).toBe(true);
    await button.click({ force: true });
    expect(await tile(page, 'google_calendar').getAttribute('data-state')).toBe('connect');
    expect(harness.api.requests.filter((request) => request.path.includes('/integrations/'))).toEqual([]);
  });

  it.each([
    ['no link', {}],
    ['a link the opener refuses', { authorize_url: 'javascript:alert(1)' }],
  ])('treats %s as a failed start, with no watch', async (_name, reply) => {
    serveScreen();
    harness.api.on('POST', '/v1/dashboard/integrations/facebook/connect', { json: reply });
    const { page } = await openScreen();
    await tile(page, 'facebook').getByRole('button', { name: 'Connect Facebook & Instagram' }).click();
    await expect
      .poll(() => toasts(page))
      .toContainEqual(['Connect failed', 'No sign-in link came back. Try again, or email support@ruvo.ai.']);
    expect(await page.getByText('Connecting the calendar').count()).toBe(0);
  });

  it.each([
    ['with the API message', { status: 409, json: { detail: 'Google is not configured' } }, 'Google is not configured'],
    ['with the fallback', undefined, "Couldn't start the connection."],
  ] as const)('toasts a failed connect %s', async (_name, reply, description) => {
    const path = '/v1/dashboard/integrations/google_business/connect';
    serveScreen();
    if (reply) harness.api.on('POST', path, reply as ApiReply);
    const { page } = await openScreen(SCREEN, { unreachable: reply ? [] : [path] });
    await tile(page, 'google_business').getByRole('button', { name: 'Connect Google Business Profile' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['Connect failed', description]);
  });

  it('disconnects with a toast and a reload', async () => {
    serveScreen({
      ...baseRecord,
      integrations: { google_business: true },
      oauth_reconnect_needed: ['google_business'],
    });
    harness.api.on('DELETE', '/v1/dashboard/integrations/google_business', { json: {} });
    const { page } = await openScreen();
    const business = tile(page, 'google_business');
    expect(await business.getAttribute('data-state')).toBe('reconnect');
    await business.getByRole('button', { name: 'Reconnect Google Business Profile' }).waitFor();
    const before = settingsReads();
    await business.getByRole('button', { name: 'Disconnect' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['Google Business Profile disconnected']);
    await expect.poll(settingsReads).toBeGreaterThan(before);
  });

  it('lets the owner pick the Facebook Page after sign-in', async () => {
    let picked = false;
    harness.api.on('GET', SETTINGS, () => ({
      json: picked
        ? {
            ...baseRecord,
            integrations: { facebook: true },
            facebook_connection: { status: 'connected', page_name: 'Acme Pipes', ig_username: '@acmepipes' },
          }
        : { ...baseRecord, facebook_connection: { status: 'pending_page_selection' } },
    }));
    harness.api.otherwise('GET', '/v1/dashboard/webhooks', { json: webhooks() });
    harness.api.on('GET', '/v1/dashboard/integrations/facebook/pages', {
      json: {
        pages: [
          { page_id: 'p/1', page_name: 'Acme Pipes', ig_username: '@acmepipes' },
          { page_id: 'p2', page_name: 'Acme Drains', ig_username: '' },
        ],
      },
    });
    harness.api.on('POST', /^\/v1\/dashboard\/integrations\/facebook\/pages\/[^/]+\/select$/, () => {
      picked = true;
      return { json: {} };
    });
    const { page } = await openScreen();
    const facebook = tile(page, 'facebook');
    await facebook.getByRole('button', { name: 'Acme Drains' }).waitFor();
    await facebook.getByRole('button', { name: 'Acme Pipes · @acmepipes' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['Facebook Page connected']);
    expect(requestsOf('POST', '/v1/dashboard/integrations/facebook/pages/p%2F1/select')).toHaveLength(1);
    await expect
      .poll(() => facebook.locator('[data-tile-line]').textContent())
      .toBe('Connected as Acme Pipes · @acmepipes');
    expect(await facebook.getByRole('group', { name: 'Facebook Pages' }).count()).toBe(0);
  });
});

describe('the return from sign-in', () => {
  it('starts the watch, reloads the linked keys, toasts a connected calendar and drops the query', async () => {
    serveScreen({ ...baseRecord, integrations: { outlook: true } });
    const { page } = await openScreen(`${SCREEN}?oauth=connected`, { clock: START });
    await page.getByText('Connecting the calendar').waitFor();
    await expect
      .poll(() => toasts(page))
      .toContainEqual(['Calendar connected', 'Appointments will refresh without restarting Ruvo.']);
    await expect.poll(() => new URL(page.url()).search).toBe('');
    const before = settingsReads();
    await page.clock.runFor(4_000);
    await expect.poll(settingsReads).toBe(before + 1);
  });

  it('says nothing of a calendar after a sign-in that connected none', async () => {
    serveScreen({ ...baseRecord, integrations: { facebook: true } });
    const { page } = await openScreen(`${SCREEN}?oauth=connected`, { clock: START });
    await page.getByText('Connecting the calendar').waitFor();
    await expect.poll(() => new URL(page.url()).search).toBe('');
    await expect.poll(() => requestsOf('GET', SETTINGS).length).toBeGreaterThan(1);
    expect(await toasts(page)).toEqual([]);
  });
});

describe('a return link while the screen is open', () => {
  it('is handled again for every arrival, with the linked keys reloaded', async () => {
    serveScreen({ ...baseRecord, integrations: { google_calendar: true } });
    const { page, shell } = await openScreen(SCREEN, { clock: START });
    for (const arrival of [1, 2]) {
      const before = settingsReads();
      await shell!.emit(page, 'deep-link://new-url', ['ruvo://dashboard/settings/integrations?oauth=connected']);
      await expect
        .poll(async () => (await toasts(page)).filter(([title]) => title === 'Calendar connected').length)
        .toBe(arrival);
      await expect.poll(() => new URL(page.url()).search).toBe('');
      expect(settingsReads()).toBeGreaterThan(before);
    }
    await page.getByText('Connecting the calendar').waitFor();
  });
});

describe('the more connections section', () => {
  it('saves the QuickBooks company id, trimmed', async () => {
    serveScreen({ ...baseRecord, settings: { quickbooks_realm_id: '42' }, integrations: { yelp: true } });
    harness.api.on('PATCH', SETTINGS, { json: {} });
    const { page } = await openScreen();
    await page.getByText('1 connected · tap any tile to manage.').waitFor();
    await page.getByRole('button', { name: 'More connections' }).click();
    expect(await tile(page, 'yelp').innerText()).toContain('Manage Yelp id');
    await page.getByText('Current: 42').waitFor();
    await page.getByRole('textbox', { name: 'QuickBooks company id' }).fill('  9130 ');
    await page.getByRole('button', { name: 'Save company id' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['QuickBooks company id saved']);
    expect(requestsOf('PATCH', SETTINGS).map((request) => request.json())).toEqual([{ quickbooks_realm_id: '9130' }]);
  });
});

describe('the webhooks card', () => {
  it('shows a generated key in full only until the screen is left', async () => {
    let configured = false;
    serveScreen();
    harness.api.on('GET', '/v1/dashboard/webhooks', () => ({
      json: webhooks({ api_key: { configured, key_prefix: configured ? 'rk_live' : '' } }),
    }));
    harness.api.on('POST', '/v1/dashboard/webhooks/api-key', (request: ApiRequest) => {
      configured = true;
      return { json: { api_key: `rk_live_secret_${request.json<{ rotate: boolean }>().rotate}` } };
    });
    harness.api.on('GET', '/v1/dashboard/snapshot', { json: { mode: 'live' } });
    const { page } = await openScreen();
    await openAdvanced(page);
    const key = page.locator('[data-webhooks] [data-api-key]');
    expect(await key.textContent()).toBe('No key yet');
    await page.getByRole('button', { name: 'Generate key' }).click();
    await expect
      .poll(() => toasts(page))
      .toContainEqual(['API key generated', 'Copy it now. Ruvo only stores a hash.']);
    await expect.poll(() => key.textContent()).toBe('rk_live_secret_false');
    await page.getByRole('button', { name: 'Rotate key' }).waitFor();

    await page.locator('a[href^="/dashboard/settings"]').filter({ hasText: 'Settings' }).first().click();
    await page.locator('[data-screen="settings-hub"]').waitFor();
    await page.goBack();
    await page.locator('[data-screen="integrations"]').waitFor();
    await openAdvanced(page);
    await expect.poll(() => page.locator('[data-webhooks] [data-api-key]').textContent()).toBe('rk_live…');
  });

  it('subscribes, lists the first eight deliveries and removes a subscription', async () => {
    const deliveries = Array.from({ length: 10 }, (_, index) => ({
      id: `d${index}`,
      event: 'lead.created',
      status: index === 0 ? 'failed' : 'delivered',
      response_code: index === 0 ? 500 : 200,
      last_error: index === 0 ? 'timeout' : '',
    }));
    let subscriptions: unknown[] = [];
    serveScreen();
    harness.api.on('GET', '/v1/dashboard/webhooks', () => ({ json: webhooks({ deliveries, subscriptions }) }));
    harness.api.on('POST', '/v1/dashboard/webhooks', (request) => {
      const body = request.json<{ event: string; target_url: string }>();
      subscriptions = [{ id: 's/1', status: 'active', ...body }];
      return { json: {} };
    });
    harness.api.on('DELETE', '/v1/dashboard/webhooks/s%2F1', () => {
      subscriptions = [];
      return { json: {} };
    });
    const { page } = await openScreen();
    await openAdvanced(page);
    const card = page.locator('[data-webhooks]');
    expect(await card.locator('[data-delivery]').allTextContents()).toEqual([
      'lead.created · failed · HTTP 500 · timeout',
      ...Array.from({ length: 7 }, () => 'lead.created · delivered · HTTP 200'),
    ]);
    expect(await card.getByText('No subscriptions yet.').count()).toBe(1);
    const subscribe = card.getByRole('button', { name: 'Subscribe' });
    expect(await subscribe.isDisabled()).toBe(true);
    await card.getByRole('combobox', { name: 'Event' }).selectOption('appointment.booked');
    await card.getByRole('textbox', { name: 'Hook URL' }).fill(' https://hooks.example.test/catch/1 ');
    await subscribe.click();
    await expect.poll(() => toasts(page)).toContainEqual(['Webhook subscription saved']);
    expect(requestsOf('POST', '/v1/dashboard/webhooks').map((request) => request.json())).toEqual([
      { event: 'appointment.booked', target_url: 'https://hooks.example.test/catch/1' },
    ]);
    await card.getByText('appointment.booked · active').waitFor();
    expect(await card.getByRole('textbox', { name: 'Hook URL' }).inputValue()).toBe('');
    await card.getByRole('button', { name: 'Remove' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['Subscription removed']);
    await card.getByText('No subscriptions yet.').waitFor();
  });

  it.each([
    ['with the API message', { status: 400, json: { detail: 'Key limit reached' } }, 'Key limit reached'],
    ['with the fallback', undefined, "Couldn't update the key."],
  ] as const)('toasts a failed key call %s and keeps what was shown', async (_name, reply, description) => {
    const path = '/v1/dashboard/webhooks/api-key';
    serveScreen();
    if (reply) harness.api.on('POST', path, reply as ApiReply);
    const { page } = await openScreen(SCREEN, { unreachable: reply ? [] : [path] });
    await openAdvanced(page);
    await page.getByRole('button', { name: 'Generate key' }).click();
    await expect.poll(() => toasts(page)).toContainEqual(['API key failed', description]);
    expect(await page.locator('[data-webhooks] [data-api-key]').textContent()).toBe('No key yet');
  });

  it('says so when the overview cannot be read, with its buttons off', async () => {
    serveScreen();
    harness.api.on('GET', '/v1/dashboard/webhooks', { status: 500, body: '' });
    const { page } = await openScreen();
    await page.getByText('Advanced', { exact: true }).click();
    await page.getByText("Couldn't load the webhook settings. Reload the page to try again.").waitFor();
    expect(await page.getByRole('button', { name: 'Generate key' }).isDisabled()).toBe(true);
    expect(await page.getByRole('button', { name: 'Subscribe' }).isDisabled()).toBe(true);
  });
});
