import { describe, expect, it } from 'vitest';
import type { AuthState, AuthUser } from './store';
import { checkSession, loginRedirect, refreshIfDue } from './dashboard-session';

const NOW = Date.parse('2026-03-01T12:00:00Z');
const DAY = 86_400_000;
const user: AuthUser = { id: 'u1', email: 'o@x.test', client_id: 'c1', role: 'owner' };

function state(partial: Partial<AuthState>): AuthState & { sets: unknown[][] } {
  const sets: unknown[][] = [];
  return {
    token: null,
    user: null,
    expiresAt: null,
    cookieSession: false,
    setSession: (...args: unknown[]) => void sets.push(args),
    setUser() {},
    clear() {},
    sets,
    ...partial,
  } as AuthState & { sets: unknown[][] };
}

describe('sign-in redirect', () => {
  it.each([
    ['/dashboard/tickets', '/login?next=%2Fdashboard%2Ftickets'],
    ['/dashboard/tickets/', '/login?next=%2Fdashboard%2Ftickets'],
    ['/dashboard', '/login?next=%2Fdashboard'],
    ['/portal', '/login'],
  ])('%s goes to %s', (path, target) => expect(loginRedirect(path)).toBe(target));
});

describe('session check', () => {
  const run = async (held: AuthState, shell: boolean, overtaken = false) => {
    const log: string[] = [];
    await checkSession(
      '/dashboard/quotes',
      {
        state: () => held,
        invoke: () => (shell ? ((async () => null) as never) : null),
        ensureDesktopSession: async () => {
          log.push('ensure');
          throw new Error('keyring locked');
        },
        replaceLocation: (url) => void log.push(url),
        now: () => NOW,
      },
      () => overtaken,
    );
    return log;
  };
  const valid = state({ token: 't', user, expiresAt: new Date(NOW + DAY).toISOString() });
  const cookie = state({ cookieSession: true, user, expiresAt: new Date(NOW + DAY).toISOString() });
  const expired = state({ token: 't', user, expiresAt: new Date(NOW - 1).toISOString() });

  it.each([
    ['a held token in the shell', valid, true, ['ensure']],
    ['a cookie session in a browser', cookie, false, []],
    ['an expired session in the shell', expired, true, ['ensure', '/login?next=%2Fdashboard%2Fquotes']],
    ['no session in a browser', state({}), false, ['/login?next=%2Fdashboard%2Fquotes']],
  ])('%s', async (_name, held, shell, log) => {
    expect(await run(held, shell)).toEqual(log);
  });

  it('does nothing once overtaken', async () => {
    expect(await run(state({}), true, true)).toEqual(['ensure']);
  });
});

describe('refresh within five days', () => {
  const refresh = async (held: AuthState, reply: () => Promise<unknown>) => {
    let asked = 0;
    const sent = await refreshIfDue({
      state: () => held,
      refreshSession: () => {
        asked++;
        return reply();
      },
      now: () => NOW,
    });
    return { sent, asked };
  };

  it.each([
    [4, 1],
    [5, 1],
    [6, 0],
  ])('expiry %i days ahead asks %i times', async (days, times) => {
    const held = state({ cookieSession: true, user, expiresAt: new Date(NOW + days * DAY).toISOString() });
    expect((await refresh(held, async () => ({ token: null, expires_at: 'x' }))).asked).toBe(times);
  });

  it('keeps the user, stores the new expiry, and ignores failures and empty replies', async () => {
    const held = state({ token: 't', user, expiresAt: new Date(NOW + DAY).toISOString() });
    await refresh(held, async () => ({ token: 't2', expires_at: '2026-03-15T00:00:00Z' }));
    await refresh(held, async () => ({}));
    await refresh(held, () => Promise.reject(new Error('offline')));
    expect(held.sets).toEqual([['t2', '2026-03-15T00:00:00Z', user]]);
    expect((await refresh(state({}), async () => ({}))).asked).toBe(0);
  });
});
