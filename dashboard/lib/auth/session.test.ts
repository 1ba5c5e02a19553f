import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { memoryStorage } from '../page-storage';
import type { ShellInvoke } from '../desktop/shell-bridge';
import { createDesktopSession, RESTORE_FAILED_WARNING } from './session';
import { AUTH_STORAGE_KEY, createAuthStore } from './store';

const NOW = Date.parse('2026-12-15T12:00:00Z');
const FUTURE = '2026-12-29T12:00:00Z';
const PAST = '2026-12-14T12:00:00Z';
const user = { id: 'u1', email: 'owner@shop.test', role: 'owner', client_id: 'c1' };

type Refresh = 'ok' | 'fail401' | 'fail503' | 'offline';

function setup({
  refresh = 'ok' as Refresh,
  shellCopy = null as unknown,
  loadFails = false,
  logoutFails = false,
  clearFails = false,
} = {}) {
  const calls: string[] = [];
  const warnings: unknown[][] = [];
  const replaced: string[] = [];
  const apiCalls: string[] = [];
  const invoke = (async (cmd: string) => {
    calls.push(cmd);
    if (cmd === 'load_dashboard_session') {
      if (loadFails) throw 'keyring locked';
      return shellCopy;
    }
    if (cmd === 'clear_dashboard_session' && clearFails) throw 'denied';
    return null;
  }) as ShellInvoke;
  const storage = memoryStorage();
  const store = createAuthStore({ local: storage, isShell: () => true, invoke: () => invoke });
  const session = createDesktopSession({
    store,
    api: {
      async refreshSession(opts) {
        apiCalls.push(`refresh ignoreUnauthorized=${opts.ignoreUnauthorized}`);
        if (refresh === 'fail401') throw new ApiError('Session expired', 401);
        if (refresh === 'fail503') throw new ApiError('503 Service Unavailable', 503);
        if (refresh === 'offline') throw new TypeError('Failed to fetch');
        return { token: 'renewed', expires_at: '2027-01-05T12:00:00Z' };
      },
      async logout() {
        apiCalls.push('logout');
        if (logoutFails) throw new TypeError('Failed to fetch');
      },
    },
    isShell: () => true,
    invoke: () => invoke,
    replaceLocation: (url) => void replaced.push(url),
    now: () => NOW,
    warn: (...data) => void warnings.push(data),
  });
  return { store, storage, session, invoke, calls, warnings, replaced, apiCalls };
}

const shellDoc = (token: string, expiresAt: string) =>
  JSON.stringify({ state: { token, user, expiresAt, cookieSession: false }, version: 0 });

describe('ensureDesktopSession', () => {
  it.each<[string, Parameters<typeof setup>[0], boolean, Record<string, unknown>]>([
    [
      'restores the shell document and renews its token',
      { shellCopy: shellDoc('tok', FUTURE) },
      true,
      { token: 'renewed', user, expiresAt: '2027-01-05T12:00:00Z' },
    ],
    [
      'accepts a flat payload spelled expires_at',
      { shellCopy: JSON.stringify({ token: 'tok', expires_at: FUTURE, user }) },
      true,
      { token: 'renewed', user },
    ],
    [
      'keeps a restored session whose refresh got 503',
      { shellCopy: shellDoc('tok', FUTURE), refresh: 'fail503' },
      true,
      { token: 'tok', expiresAt: FUTURE, user },
    ],
    [
      'keeps a restored session while the network is down',
      { shellCopy: shellDoc('tok', FUTURE), refresh: 'offline' },
      true,
      { token: 'tok' },
    ],
    [
      'clears both copies when the refresh is refused',
      { shellCopy: shellDoc('tok', FUTURE), refresh: 'fail401' },
      false,
      { token: null, user: null, expiresAt: null },
    ],
    ['ignores a payload whose expiry has passed', { shellCopy: shellDoc('tok', PAST) }, false, { token: null }],
    ['ignores text that is not JSON', { shellCopy: 'not json' }, false, { token: null }],
    [
      'ignores a payload without a user',
      { shellCopy: JSON.stringify({ token: 'tok', expiresAt: FUTURE }) },
      false,
      { token: null },
    ],
    ['finds nothing when the shell holds nothing', { shellCopy: null }, false, { token: null }],
  ])('%s', async (_name, options, result, state) => {
    const { session, store, invoke, calls } = setup(options);
    expect(await session.ensureDesktopSession(invoke)).toBe(result);
    expect(store.getState()).toMatchObject(state);
    expect(calls[0]).toBe('load_dashboard_session');
    expect(calls.includes('clear_dashboard_session')).toBe(options?.refresh === 'fail401');
  });

  it('with a live token in the store renews it without reading the shell', async () => {
    const { session, store, invoke, calls, apiCalls } = setup();
    store.getState().setSession('held', FUTURE, user as never);
    expect(await session.ensureDesktopSession(invoke)).toBe(true);
    expect(apiCalls).toEqual(['refresh ignoreUnauthorized=true']);
    expect(calls).not.toContain('load_dashboard_session');
    expect(store.getState().token).toBe('renewed');
  });

  it('with a held token refused by the service clears both copies', async () => {
    const { session, store, invoke, calls, storage } = setup({ refresh: 'fail401' });
    store.getState().setSession('held', FUTURE, user as never);
    expect(await session.ensureDesktopSession(invoke)).toBe(false);
    expect(calls).toContain('clear_dashboard_session');
    expect(JSON.parse(storage.getItem(AUTH_STORAGE_KEY)!).state.token).toBeNull();
  });

  it('warns on the console when the shell cannot be read', async () => {
    const { session, invoke, warnings } = setup({ loadFails: true });
    expect(await session.ensureDesktopSession(invoke)).toBe(false);
    expect(warnings).toEqual([[RESTORE_FAILED_WARNING, 'keyring locked']]);
  });
});

describe('refreshStoredSession', () => {
  it.each<[string, Refresh, boolean, string]>([
    ['skipped without a session', 'ok', false, 'skipped'],
    ['ok replaces token and expiry and keeps the user', 'ok', true, 'ok'],
    ['unauthorized on a 401', 'fail401', true, 'unauthorized'],
    ['skipped on any other failure', 'fail503', true, 'skipped'],
  ])('%s', async (_name, refresh, signedIn, outcome) => {
    const { session, store } = setup({ refresh });
    if (signedIn) store.getState().setSession('held', FUTURE, user as never);
    expect(await session.refreshStoredSession()).toBe(outcome);
    if (outcome === 'ok')
      expect(store.getState()).toMatchObject({ token: 'renewed', expiresAt: '2027-01-05T12:00:00Z', user });
  });
});

describe('signOut', () => {
  it('ends on the sign-in page with the store cleared, even when the service and the shell fail', async () => {
    const { session, store, calls, replaced, apiCalls } = setup({ logoutFails: true, clearFails: true });
    store.getState().setSession('held', FUTURE, user as never);
    await session.signOut();
    expect(apiCalls).toEqual(['logout']);
    expect(calls).toContain('clear_dashboard_session');
    expect(store.getState()).toMatchObject({ token: null, user: null, expiresAt: null, cookieSession: false });
    expect(replaced).toEqual(['/login']);
  });
});
