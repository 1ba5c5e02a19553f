import type { Page } from 'playwright-core';
import { beforeEach, describe, expect, it } from 'vitest';
import { inDays, openInShell, QUIET_SHELL, user, serveDashboardLanding } from './entry-helpers';
import { useHarness } from './harness/harness';

const harness = useHarness();
beforeEach(() => serveDashboardLanding(harness));
const D = '/v1/dashboard';
const session = () => ({ token: 'tok-1', expires_at: inDays(7), user });

const pathOf = (page: Page) => new URL(page.url()).pathname.replace(/\/$/, '');
const toast = (page: Page, text: string) => page.locator('[data-toast-region]').getByText(text);
const requestsTo = (path: string) => harness.api.requests.filter((request) => request.path === path);

async function submitIdentifier(page: Page, identifier = 'a@b.c') {
  await page.getByLabel('Email or username').fill(identifier);
  await page.getByRole('button', { name: 'Continue →' }).click();
}

async function signInWithPassword(page: Page) {
  await page.getByLabel('Password', { exact: true }).fill('hunter22');
  await page.getByRole('button', { name: 'Sign in →' }).click();
}

describe('/login', () => {
  it('signs in after a discovery without SSO, welcomes the user and opens the next page', async () => {
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: false } });
    harness.api.on('POST', `${D}/auth/login`, { json: session() });
    const { page, shell } = await openInShell(
      harness,
      `/login/?next=${encodeURIComponent('/dashboard/calls?tab=missed')}`,
    );
    await submitIdentifier(page, '  a@b.c ');
    await signInWithPassword(page);
    await toast(page, 'Welcome back, a@b.c').waitFor();
    await page.waitForURL((url) => url.pathname.startsWith('/dashboard/calls'));
    expect(new URL(page.url()).search).toBe('?tab=missed');
    expect(requestsTo(`${D}/auth/sso/discover`)[0].json()).toEqual({ email: 'a@b.c' });
    expect(requestsTo(`${D}/auth/login`)[0].json()).toEqual({ email: '  a@b.c ', password: 'hunter22' });
    await expect
      .poll(() =>
        shell.calls.some(
          (call) => call.cmd === 'store_dashboard_session' && String(call.args.payload).includes('tok-1'),
        ),
      )
      .toBe(true);
  });

  it.each(['//evil.com', '/%09/evil.com', '/\\evil.com'])('next=%s signs in to /dashboard', async (next) => {
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: null });
    harness.api.on('POST', `${D}/auth/login`, { json: session() });
    const { page } = await openInShell(harness, `/login/?next=${next}`);
    await submitIdentifier(page);
    await signInWithPassword(page);
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    expect(new URL(page.url()).host).toBe(new URL(harness.origin).host);
  });

  it('leaves for the SSO start page when SSO is enforced, but keeps the password open for break-glass', async () => {
    const start = `${harness.api.base}/sso/start?ws=1`;
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: true, enforce_sso: true, start_url: start } });
    harness.api.on('GET', '/sso/start', { body: 'identity provider' });
    harness.api.on('GET', '/favicon.ico', { status: 404 });
    const enforced = await openInShell(harness, '/login/');
    await submitIdentifier(enforced.page);
    await enforced.page.waitForURL(start);

    const breakGlass = await openInShell(harness, '/login/?break_glass=1');
    await submitIdentifier(breakGlass.page);
    await breakGlass.page.getByLabel('Password', { exact: true }).waitFor();
    expect(await breakGlass.page.getByLabel('Email or username').inputValue()).toBe('a@b.c');
  });

  it('after an SSO error shows its alert and the choice instead of leaving', async () => {
    const start = `${harness.api.base}/sso/start`;
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: true, enforce_sso: true, start_url: start } });
    const { page } = await openInShell(harness, '/login/?sso_error=saml_denied');
    const alert = page.getByRole('alert').filter({ hasText: 'Single sign-on' });
    expect(await alert.innerText()).toBe(
      'Single sign-on did not complete (saml_denied). Workspace owners can sign in with password and authenticator.',
    );
    await submitIdentifier(page);
    const sso = page.getByRole('link', { name: 'Continue with SSO →' });
    expect(await sso.getAttribute('href')).toBe(start);
    await page.getByRole('heading', { name: 'Or sign in with password' }).waitFor();
    expect(await page.getByLabel('Email or username').count()).toBe(0);
    expect(pathOf(page)).toBe('/login');
  });

  it('completes an SSO return ticket, and says so when it fails', async () => {
    harness.api.on('POST', `${D}/auth/sso/complete`, { json: session() });
    const { page } = await openInShell(harness, '/login/?sso_ticket=T-1');
    await toast(page, 'Welcome back, a@b.c').waitFor();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    expect(requestsTo(`${D}/auth/sso/complete`)[0].json()).toEqual({ ticket: 'T-1' });

    harness.api.on('POST', `${D}/auth/sso/complete`, { status: 400, json: { detail: 'Ticket expired' } });
    const failed = await openInShell(harness, '/login/?sso_ticket=T-2');
    await toast(failed.page, "Couldn't finish SSO sign-in").waitFor();
    await toast(failed.page, 'Ticket expired').waitFor();
  });

  it('enrols an authenticator: QR image, secret, then the recovery codes', async () => {
    const svg =
      '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><script>window.pwned=1</script><rect width="8" height="8"/></svg>';
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: false } });
    harness.api.on('POST', `${D}/auth/login`, { json: { mfa_token: 'm-1', mfa_enrollment_required: true } });
    harness.api.on('POST', `${D}/auth/mfa/enroll`, { json: { qr_svg: svg, secret: 'JBSWY3DPEHPK3PXP' } });
    harness.api.on('POST', `${D}/auth/mfa/confirm`, {
      json: { recovery_codes: ['aaaa-1111', 'bbbb-2222'], ...session() },
    });
    const { page } = await openInShell(harness, '/login/');
    await submitIdentifier(page);
    await signInWithPassword(page);
    await toast(page, 'Authenticator required').waitFor();
    await page.getByRole('heading', { name: 'Set up an authenticator.' }).waitFor();
    const qr = page.getByRole('img', { name: 'Authenticator QR code' });
    expect(await qr.getAttribute('src')).toBe(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`);
    expect(await page.locator('svg script').count()).toBe(0);
    expect(await page.evaluate(() => (window as unknown as { pwned?: number }).pwned)).toBeUndefined();
    expect(await page.getByLabel('Manual secret').inputValue()).toBe('JBSWY3DPEHPK3PXP');
    expect(requestsTo(`${D}/auth/mfa/enroll`)[0].json()).toEqual({ mfa_token: 'm-1' });

    await page.getByLabel('First 6-digit code').fill(' 123456 ');
    await page.getByRole('button', { name: 'Confirm authenticator →' }).click();
    await toast(page, 'Authenticator saved').waitFor();
    expect(await page.getByRole('list', { name: 'Recovery codes' }).innerText()).toMatch(/aaaa-1111\s+bbbb-2222/);
    expect(requestsTo(`${D}/auth/mfa/confirm`)[0].json()).toEqual({ code: '123456', mfa_token: 'm-1' });
    await page.getByRole('button', { name: 'I saved these codes →' }).click();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
  });

  it('asks for the code of a two-factor login and goes back to the password on request', async () => {
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: false } });
    harness.api.on('POST', `${D}/auth/login`, { json: { mfa_token: 'm-2', mfa_required: true } });
    harness.api.on('POST', `${D}/auth/login/mfa`, { status: 401, json: { detail: 'Code not accepted' } });
    const { page } = await openInShell(harness, '/login/');
    await submitIdentifier(page);
    await signInWithPassword(page);
    await page.getByLabel('Authenticator or recovery code').fill('654321');
    await page.getByRole('button', { name: 'Continue →' }).click();
    await toast(page, "Couldn't verify code").waitFor();
    await toast(page, 'Code not accepted').waitFor();
    expect(requestsTo(`${D}/auth/login/mfa`)[0].json()).toEqual({ mfa_token: 'm-2', code: '654321' });
    expect(await page.getByLabel('Authenticator or recovery code').inputValue()).toBe('654321');
    await page.getByRole('button', { name: 'Back to password' }).click();
    await page.getByLabel('Password', { exact: true }).waitFor();
    expect(await page.getByLabel('Password', { exact: true }).inputValue()).toBe('hunter22');
    expect(requestsTo(`${D}/auth/login`)).toHaveLength(1);
  });
});

describe('/reset/<token>', () => {
  it('refuses mismatched passwords, then posts the real token of the address', async () => {
    harness.api.on('POST', `${D}/auth/password/reset/confirm`, { json: { ok: true } });
    const { page } = await openInShell(harness, '/reset/tok-abc/');
    const fill = async (a: string, b: string) => {
      await page.getByLabel('New password').fill(a);
      await page.getByLabel('Confirm password').fill(b);
      await page.getByRole('button', { name: 'Update password' }).click();
    };
    await fill('abcdef', 'abcdeg');
    await toast(page, "Passwords don't match").waitFor();
    await fill('abcdef', 'abcdef');
    await toast(page, 'Password too short').waitFor();
    expect(requestsTo(`${D}/auth/password/reset/confirm`)).toEqual([]);
    await fill('correct horse', 'correct horse');
    await toast(page, 'Password updated').waitFor();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/login');
    expect(requestsTo(`${D}/auth/password/reset/confirm`)[0].json()).toEqual({
      token: 'tok-abc',
      password: 'correct horse',
    });
  });

  it("keeps the button off on the export's own placeholder address", async () => {
    const { page } = await openInShell(harness, '/reset/__placeholder/');
    expect(await page.getByRole('button', { name: 'Update password' }).isDisabled()).toBe(true);
  });
});

describe('/invite/<token>', () => {
  it('shows the text of an expired invite', async () => {
    harness.api.on('GET', `${D}/invites/inv-1`, { json: { valid: false, reason: 'expired' } });
    const { page } = await openInShell(harness, '/invite/inv-1/');
    await page.getByRole('heading', { name: "This invite isn't available" }).waitFor();
    await page.getByText('This invite has expired. Ask your teammate for a fresh link.').waitFor();
    expect(await page.getByRole('link', { name: 'Go to sign in' }).getAttribute('href')).toBe('/login/');
  });

  it('accepts a valid invite and signs the member in', async () => {
    harness.api.on('GET', `${D}/invites/inv-2`, {
      json: {
        valid: true,
        client_name: 'Bright Pipes',
        invited_by_email: 'owner@shop.test',
        role: 'billing_admin',
        email: 'new@shop.test',
      },
    });
    harness.api.on('POST', `${D}/invites/accept`, (request) =>
      request.json<{ password: string }>().password === 'long enough'
        ? {
            json: {
              session_token: 'inv-tok',
              expires_at: inDays(7),
              user: { id: 'u9', email: 'new@shop.test', role: 'billing_admin', client_id: 'c1' },
            },
          }
        : { status: 400, json: { detail: '400 Bad Request' } },
    );
    const { page, shell } = await openInShell(harness, '/invite/inv-2/');
    await page.getByText('owner@shop.test invited you to join Bright Pipes as a Billing admin.').waitFor();
    const fill = async (a: string, b: string) => {
      await page.getByLabel('Create a password').fill(a);
      await page.getByLabel('Confirm password').fill(b);
      await page.getByRole('button', { name: 'Accept invite & sign in' }).click();
    };
    await fill('abcdef', 'abcdeg');
    await page.getByText('Password must be at least 8 characters.').waitFor();
    await fill('wrong one!', 'wrong one!');
    await page
      .getByText('Something went wrong. Try again, or ask the person who invited you for a new link.')
      .waitFor();
    await fill('long enough', 'long enough');
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    const stored = shell.calls.filter((call) => call.cmd === 'store_dashboard_session').at(-1);
    expect(JSON.parse(String(stored?.args.payload)).state).toMatchObject({
      token: 'inv-tok',
      user: { id: 'u9', role: 'billing_admin' },
    });
  });
});

describe('/', () => {
  it('in a browser shows the welcome card', async () => {
    const { page } = await harness.open('/');
    await page.getByRole('heading', { name: 'Your AI front desk.' }).waitFor();
    expect(await page.getByRole('link', { name: 'Start setup' }).getAttribute('href')).toBe('/onboarding/');
  });

  it('in the shell sends a stored owner with finished set-up and a staff member (unasked) to /dashboard, nobody to /login', async () => {
    const stored = JSON.stringify({
      state: { token: 'tok-1', user, expiresAt: inDays(5), cookieSession: false },
      version: 0,
    });
    harness.api.on('POST', `${D}/auth/refresh`, { json: { token: 'tok-2', expires_at: inDays(9) } });
    harness.api.on('GET', `${D}/settings`, { json: { settings: { onboarding_completed_at: '2026-12-01T10:00:00Z' } } });
    const owner = await openInShell(harness, '/', { load_dashboard_session: () => stored });
    await owner.page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    expect(await owner.page.evaluate(() => localStorage.getItem('ruvo-onboarding-complete'))).toBe('1');

    // Only the owner's start page asks for the settings (its onboarding decision): with the settings never
    // answering, a staff member still lands on the dashboard.
    const staffDocument = stored.replace('"role":"owner"', '"role":"agent"');
    harness.api.on('GET', `${D}/settings`, () => new Promise(() => {}));
    const staff = await openInShell(harness, '/', { load_dashboard_session: () => staffDocument });
    await staff.page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');

    const nobody = await openInShell(harness, '/');
    await nobody.page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/login');
  });
});

describe('/login by keyboard', () => {
  const focusedName = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute('name') ?? null);
  const focusedText = (page: Page) => page.evaluate(() => document.activeElement?.textContent ?? null);

  it('goes on typing in the password field once its step opens, and Enter signs in', async () => {
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: false } });
    harness.api.on('POST', `${D}/auth/login`, { json: session() });
    const { page } = await openInShell(harness, '/login/');
    await expect.poll(() => focusedName(page)).toBe('identifier');
    await page.keyboard.type('a@b.c');
    await page.keyboard.press('Enter');
    await page.getByLabel('Password', { exact: true }).waitFor();
    expect(await focusedName(page)).toBe('password');
    await page.keyboard.type('hunter22');
    await page.keyboard.press('Enter');
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
    expect(requestsTo(`${D}/auth/login`).map((request) => request.json())).toEqual([
      { email: 'a@b.c', password: 'hunter22' },
    ]);
  });

  it('tabs from the identifier to the password, and only then to "Forgot password?"', async () => {
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: false } });
    const { page } = await openInShell(harness, '/login/');
    await submitIdentifier(page);
    await page.getByLabel('Password', { exact: true }).waitFor();
    await page.getByLabel('Email or username').focus();
    await page.keyboard.press('Tab');
    expect(await focusedName(page)).toBe('password');
    await page.keyboard.press('Tab');
    expect(await focusedText(page)).toBe('Forgot password?');
  });
});

describe('the link a start carries', () => {
  const LINK = 'ruvo://dashboard/calls?tab=missed';
  async function startWithLink(commands: Record<string, () => unknown> = {}) {
    const { page, shell } = await harness.open('about:blank', { shell: true });
    // The call log the link opens reads its first page.
    harness.api.otherwise('GET', '/v1/dashboard/call-logs', { json: { call_logs: [], total: 0 } });
    const handlers = { ...QUIET_SHELL, 'plugin:deep-link|get_current': () => [LINK], ...commands };
    for (const [cmd, handler] of Object.entries(handlers)) shell!.handle(cmd, handler);
    // As the shell does: the link waits for the page's first listener, and get_current keeps answering with it.
    shell!.hold('deep-link://new-url', [LINK]);
    await page.goto(new URL('/', harness.origin).href, { waitUntil: 'load' });
    return { page, shell: shell! };
  }

  it('signed out: goes to sign-in, and after it to the link', async () => {
    harness.api.on('POST', `${D}/auth/sso/discover`, { json: { sso: false } });
    harness.api.on('POST', `${D}/auth/login`, { json: session() });
    const { page } = await startWithLink();
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/login');
    expect(new URL(page.url()).searchParams.get('next')).toBe('/dashboard/calls?tab=missed');
    await submitIdentifier(page);
    await signInWithPassword(page);
    await page.waitForURL((url) => url.pathname.startsWith('/dashboard/calls'));
    expect(new URL(page.url()).search).toBe('?tab=missed');
  });

  it('signed in: the link wins over the start page, and only once in a run', async () => {
    const stored = JSON.stringify({
      state: { token: 'tok-1', user, expiresAt: inDays(20), cookieSession: false },
      version: 0,
    });
    harness.api.on('GET', `${D}/settings`, { json: { settings: { onboarding_completed_at: '2026-12-01T10:00:00Z' } } });
    const { page } = await startWithLink({ load_dashboard_session: () => stored });
    await page.waitForURL((url) => url.pathname.startsWith('/dashboard/calls'));
    expect(new URL(page.url()).search).toBe('?tab=missed');
    await page.locator('[data-page-frame]').waitFor();

    // The shell still answers with the same link: the start page, opened again, routes as it would without one.
    await page.goto(new URL('/', harness.origin).href, { waitUntil: 'load' });
    await page.waitForURL((url) => url.pathname.replace(/\/$/, '') === '/dashboard');
  });
});
