// Opening dashboard pages as a signed-in user: the session document is put into local storage before the first
// page script runs (once per tab, so the page's own later writes stand), and in a browser the page's same-origin
// "/api" requests are handed to the fake API service.
import type { BrowserContext } from 'playwright-core';
import type { Harness, OpenOptions } from './harness/harness';

export const DAY_MS = 86_400_000;

export interface TestUser {
  id: string;
  email: string;
  role?: string;
  client_id: string;
  business_name?: string;
  display_name?: string;
  created_at?: string;
}

export const owner: TestUser = {
  id: 'u1',
  email: 'bob@example.com',
  role: 'owner',
  client_id: 'c1',
  business_name: 'Acme',
};

export const inDays = (days: number) => new Date(Date.now() + days * DAY_MS).toISOString();

export function sessionDocument(user: TestUser, expiresAt: string, shell: boolean): string {
  const state = shell
    ? { token: 'tok-1', user, expiresAt, cookieSession: false }
    : { token: null, user, expiresAt, cookieSession: true };
  return JSON.stringify({ state, version: 0 });
}

async function seedStorage(context: BrowserContext, entries: Record<string, string>) {
  await context.addInitScript((values: Record<string, string>) => {
    if (location.protocol !== 'http:' || sessionStorage.getItem('ruvo-test-seeded')) return;
    for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value);
    sessionStorage.setItem('ruvo-test-seeded', '1');
  }, entries);
}

function pageWentAway(error: unknown): boolean {
  const message = error instanceof Error ? error.message : String(error);
  return /has been disposed|has been closed/.test(message);
}

/** In a browser the API lives under the page's own /api prefix; the test serves it from the fake API. */
export async function forwardApi(context: BrowserContext, base: string) {
  await context.route(
    (url) => url.pathname.startsWith('/api/'),
    async (route) => {
      const url = new URL(route.request().url());
      try {
        const response = await route.fetch({ url: `${base}${url.pathname.slice(4)}${url.search}` });
        await route.fulfill({ response });
      } catch (error) {
        // A poll still on its way when the test closed the page: nobody waits for its answer any more.
        if (!pageWentAway(error)) throw error;
      }
    },
  );
}

export interface SignedInOptions extends OpenOptions {
  user?: TestUser;
  /** Days until the session expires (default 30). */
  expiresInDays?: number;
  /** More local storage entries. */
  storage?: Record<string, string>;
  /** No session at all. */
  signedOut?: boolean;
}

export async function openDashboard(harness: Harness, route: string, options: SignedInOptions = {}) {
  const { user = owner, expiresInDays = 30, storage = {}, signedOut = false, prepare, ...open } = options;
  const shell = Boolean(open.shell);
  if (shell) harness.api.on('POST', '/v1/dashboard/auth/refresh', { json: { token: 'tok-2', expires_at: inDays(30) } });
  serveShellReads(harness);
  serveHomeReads(harness);
  return harness.open(route, {
    ...open,
    prepare: async (context) => {
      if (!shell) await forwardApi(context, harness.api.base);
      const entries: Record<string, string> = { [TOUR_KEY]: FINISHED_TOUR, ...storage };
      if (!signedOut) entries['ruvo-auth'] = sessionDocument(user, inDays(expiresInDays), shell);
      await seedStorage(context, entries);
      await prepare?.(context);
    },
  });
}

/** Declares the settings record the shell and the hub read. */
export function serveSettings(
  harness: Harness,
  record: unknown = { client: { id: 'c1', name: 'Acme' }, settings: {} },
) {
  harness.api.on('GET', '/v1/dashboard/settings', { json: record });
}

/**
 * Signs in the harness's shared visitor page (a browser session held as cookies), so that documents visited
 * afterwards under /dashboard are framed by the shell instead of sent to sign-in. Their reads of the record
 * reach no API service there and are answered by the offline back end.
 */
export async function signInVisitor(harness: Harness, user: TestUser = owner) {
  const page = await harness.visit('/404.html');
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [
    'ruvo-auth',
    sessionDocument(user, inDays(30), false),
  ] as const);
  await page.evaluate(([key, text]) => localStorage.setItem(key, text), [TOUR_KEY, FINISHED_TOUR] as const);
}

/** Waits until the shell shows the screen of a dashboard document. */
export async function waitForScreen(page: import('playwright-core').Page) {
  await page.locator('[data-page-frame]').waitFor();
}

// ---- What the shell's header pieces read on every dashboard page ----

/** The guided tour's record, and one that says the tour was done already (so no overlay covers the screen). */
export const TOUR_KEY = 'ruvo.tutorial.v2';
export const FINISHED_TOUR = JSON.stringify({ completed_at: '2026-01-01T00:00:00.000Z' });

/** Puts the finished tour into local storage before the first page script of every page of `context`. */
export async function seedFinishedTour(context: BrowserContext) {
  await context.addInitScript(
    ([key, text]) => {
      if (location.protocol === 'http:' && localStorage.getItem(key) === null) localStorage.setItem(key, text);
    },
    [TOUR_KEY, FINISHED_TOUR] as const,
  );
}

/**
 * The reads of the mode pill, the bell and the owner-alert listener, answered quietly: a snapshot made now, an
 * empty inbox, and an alert stream that ends at once (the listener then waits before it asks again). Declared by
 * `openDashboard` as fallbacks: a test's own routes for these paths win, declared before or after.
 */
export function serveShellReads(harness: Harness) {
  harness.api.otherwise('GET', '/v1/dashboard/snapshot', () => ({
    json: { mode: 'live', generated_at: new Date().toISOString(), last_message_at: null },
  }));
  harness.api.otherwise('GET', '/v1/dashboard/notifications', { json: { unread_count: 0, items: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/owner-notifications/stream', {
    body: '',
    headers: { 'Content-Type': 'text/event-stream' },
  });
  harness.api.otherwise('GET', '/v1/dashboard/owner-notifications/events', { json: { items: [] } });
}

// ---- What the home screen reads ----

/** The home summary of a quiet workspace. */
export const QUIET_HOME_SUMMARY = {
  business_name: 'Acme',
  client_id: 'c1',
  mock: false,
  revenue: { recovered_dollars: 0, calls_caught: 0, appointments_booked: 0, reviews_requested: 0 },
  attention: [],
  ruvo_status: { active_conversations: 0, last_message_at: null },
  next_appointment: null,
};

/**
 * The home screen's reads, answered quietly for tests that open it only to reach the shell. Declared by
 * `openDashboard` as fallbacks: a test's own routes for these paths win, declared before or after.
 */
/**
 * Answers, where a test declares nothing else, the reads of screens that the shell's own tests only pass through
 * on their way (the quotes list with its customer picker, the help articles, the profile).
 */
export function servePassedScreenReads(harness: Harness) {
  harness.api.otherwise('GET', '/v1/dashboard/quotes', { json: { quotes: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/customers', { json: { customers: [], total: 0 } });
  harness.api.otherwise('GET', '/v1/dashboard/locations', { json: { locations: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/help/articles', { json: { articles: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/me', { json: owner });
}

export function serveHomeReads(harness: Harness) {
  harness.api.otherwise('GET', '/v1/dashboard', { json: QUIET_HOME_SUMMARY });
  harness.api.otherwise('GET', '/v1/dashboard/appointments', { json: { appointments: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/conversations', { json: { conversations: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/channels', { json: { phone_numbers: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/byo-number', { json: { verified: false, pending: false } });
  harness.api.otherwise('GET', '/api/ruvo/insights', { json: { clients: [] } });
  harness.api.otherwise('GET', '/v1/dashboard/learning', { json: { enabled: false, suggestions: [] } });
}
