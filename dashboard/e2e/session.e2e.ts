import { beforeAll, describe, expect, it } from 'vitest';
import { deployment } from '@/lib/deployment';
import { isLoopback, KIT_PREFIX, useHarness } from './harness/harness';

const harness = useHarness();
const SESSION_PAGE = `${KIT_PREFIX}session.html`;
const KEY = 'ruvo-auth';
const SIGN_IN = /^http:\/\/127\.0\.0\.1:\d+\/login\/?$/;

const user = { id: 'u1', email: 'owner@shop.test', role: 'owner', client_id: 'c1', business_name: 'Bright Pipes' };
const inDays = (days: number) => new Date(Date.now() + days * 86_400_000).toISOString();
const documentText = (token: string | null, expiresAt: string | null, cookieSession = false) =>
  JSON.stringify({ state: { token, user, expiresAt, cookieSession }, version: 0 });

const EMPTY_DOCUMENT = '{"state":{"token":null,"user":null,"expiresAt":null,"cookieSession":false},"version":0}';

beforeAll(() => {
  // The session page talks to the fake API at the export's address, so the export must point at loopback.
  if (!isLoopback(deployment.api_base)) {
    throw new Error('build with RUVO_DEPLOYMENT=../tests/deployment.test.json for the session tests');
  }
});

async function openShell(stored: string | null) {
  const opened = await harness.open(SESSION_PAGE, { shell: true });
  const { shell } = opened;
  shell!.handle('load_dashboard_session', () => stored);
  shell!.handle('store_dashboard_session', () => null);
  shell!.handle('clear_dashboard_session', () => null);
  return { ...opened, shell: shell! };
}

const commands = (shell: { calls: { cmd: string }[] }) => shell.calls.map((call) => call.cmd);

describe('the desktop session in the shell', () => {
  it('with empty local storage restores the stored session and renews its token', async () => {
    const expiresAt = inDays(10);
    const renewed = inDays(14);
    harness.api.on('POST', '/v1/dashboard/auth/refresh', { json: { token: 'tok-2', expires_at: renewed } });
    const { page, shell } = await openShell(documentText('tok-1', expiresAt));
    expect(await page.evaluate(() => window.ruvoSession.start())).toBe(true);

    expect(harness.api.requests.map((request) => request.headers.authorization)).toEqual(['Bearer tok-1']);
    expect(await page.evaluate(() => window.ruvoSession.state())).toEqual({
      token: 'tok-2',
      user,
      expiresAt: renewed,
      cookieSession: false,
    });
    expect(commands(shell)[0]).toBe('load_dashboard_session');
    const stored = await page.evaluate((key) => localStorage.getItem(key), KEY);
    expect(stored).toBe(documentText('tok-2', renewed));
    expect(shell.calls.at(-1)).toEqual({ cmd: 'store_dashboard_session', args: { payload: stored } });
  });

  it('with a past expiry lands on /login', async () => {
    const { page, shell } = await openShell(documentText('tok-1', inDays(-1)));
    await Promise.all([page.waitForURL(SIGN_IN), page.evaluate(() => window.ruvoSession.start())]);
    // Read at hydration and again by the restore; nothing stored, nothing cleared, nothing renewed.
    expect(new Set(commands(shell))).toEqual(new Set(['load_dashboard_session']));
    expect(harness.api.requests).toEqual([]);
  });

  it('keeps the session when the refresh answers 503, and clears both copies when it answers 401', async () => {
    const expiresAt = inDays(3);
    harness.api.on('POST', '/v1/dashboard/auth/refresh', { status: 503, json: { detail: 'maintenance' } });
    const kept = await openShell(documentText('tok-1', expiresAt));
    expect(await kept.page.evaluate(() => window.ruvoSession.start())).toBe(true);
    expect(await kept.page.evaluate(() => window.ruvoSession.state())).toMatchObject({ token: 'tok-1', expiresAt });
    expect(commands(kept.shell)).not.toContain('clear_dashboard_session');

    harness.api.on('POST', '/v1/dashboard/auth/refresh', { status: 401, json: { detail: 'Session expired' } });
    const refused = await openShell(documentText('tok-1', expiresAt));
    await Promise.all([refused.page.waitForURL(SIGN_IN), refused.page.evaluate(() => window.ruvoSession.start())]);
    expect(commands(refused.shell)).toContain('clear_dashboard_session');
    expect(await refused.page.evaluate((key) => localStorage.getItem(key), KEY)).toBe(EMPTY_DOCUMENT);
  });

  it('sign-in stores exactly the ruvo-auth text through store_dashboard_session', async () => {
    const expiresAt = inDays(14);
    harness.api.on('POST', '/v1/dashboard/auth/login', (request) => {
      expect(request.json()).toEqual({ email: 'owner@shop.test', password: 'pw' });
      expect(request.headers.authorization).toBeUndefined();
      return { json: { token: 'tok-new', expires_at: expiresAt, user } };
    });
    const { page, shell } = await openShell(null);
    await page.evaluate(() => window.ruvoSession.signIn('owner@shop.test', 'pw'));
    const text = documentText('tok-new', expiresAt);
    expect(shell.calls.filter((call) => call.cmd === 'store_dashboard_session')).toEqual([
      { cmd: 'store_dashboard_session', args: { payload: text } },
    ]);
    expect(await page.evaluate((key) => localStorage.getItem(key), KEY)).toBe(text);
  });
});

describe('the session in a browser', () => {
  it('drops a preloaded token and sends no bearer afterwards', async () => {
    const { page } = await harness.open(SESSION_PAGE, {
      prepare: async (context) => {
        await context.addInitScript(
          ([key, value]) => {
            // Only the first document of the site gets the preloaded token.
            if (location.protocol !== 'http:' || sessionStorage.getItem('preloaded')) return;
            localStorage.setItem(key, value);
            sessionStorage.setItem('preloaded', '1');
          },
          [KEY, documentText('tok-leaked', inDays(5))] as const,
        );
      },
    });
    expect(await page.evaluate(() => window.ruvoSession.state())).toEqual({
      token: null,
      user: null,
      expiresAt: null,
      cookieSession: false,
    });
    expect(await page.evaluate((key) => localStorage.getItem(key), KEY)).not.toContain('tok-leaked');
    // A web deployment serves the API under the page's own /api prefix.
    const sent: (string | undefined)[] = [];
    await page.route('**/api/v1/dashboard/me', async (route) => {
      sent.push(route.request().headers().authorization);
      await route.fulfill({ json: user });
    });
    expect(await page.evaluate(() => window.ruvoSession.call('me'))).toEqual({ value: user });
    expect(sent).toEqual([undefined]);
  });

  it('a write that the page host answers with a web page is not taken as done: the offline back end answers it', async () => {
    // Nothing serves /api here: the host answers with its root page and status 200. That reply counts as a
    // network error, so the write goes to the offline back end instead of "succeeding" with HTML.
    const { page } = await harness.open(SESSION_PAGE);
    const outcome = (await page.evaluate(() => window.ruvoSession.call('patchSettings', { city: 'Austin' }))) as {
      value?: { client?: unknown };
    };
    expect(harness.site.keyOf('/api/v1/dashboard/settings')).toBe('/index.html');
    expect(typeof outcome.value).toBe('object');
    expect(outcome.value?.client).toBeTruthy();
  });
});
