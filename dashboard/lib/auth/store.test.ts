import { afterEach, describe, expect, it, vi } from 'vitest';
import { memoryStorage } from '../page-storage';
import type { ShellInvoke } from '../desktop/shell-bridge';
import { AUTH_STORAGE_KEY, createAuthStore, hydrateAuthStore } from './store';

const user = { id: 'u1', email: 'owner@shop.test', role: 'owner' as const, client_id: 'c1' };
const FUTURE = '2030-01-01T00:00:00Z';

function setup({ shell, local = {}, shellCopy = null as unknown, loadFails = false } = { shell: false }) {
  const storage = memoryStorage(local);
  const calls: { cmd: string; args?: Record<string, unknown> }[] = [];
  const invoke = (async (cmd: string, args?: Record<string, unknown>) => {
    calls.push({ cmd, args });
    if (cmd === 'load_dashboard_session') {
      if (loadFails) throw 'keyring locked';
      return shellCopy;
    }
    return null;
  }) as ShellInvoke;
  const store = createAuthStore({ local: storage, isShell: () => shell, invoke: () => invoke });
  return { store, storage, calls };
}

const doc = (state: Record<string, unknown>, version: unknown = 0) => JSON.stringify({ state, version });

afterEach(() => vi.restoreAllMocks());

describe('the persisted document', () => {
  it('in the shell: token, user, expiry, no cookie session; the same text goes to the shell', () => {
    const { store, storage, calls } = setup({ shell: true });
    store.getState().setSession('tok', FUTURE, user, true);
    const expected = `{"state":{"token":"tok","user":${JSON.stringify(user)},"expiresAt":"${FUTURE}","cookieSession":false},"version":0}`;
    expect(storage.getItem(AUTH_STORAGE_KEY)).toBe(expected);
    expect(calls).toEqual([{ cmd: 'store_dashboard_session', args: { payload: expected } }]);
  });

  it('in a browser: never a token, a cookie session unless the caller says otherwise, nothing sent to a shell', () => {
    const { store, storage, calls } = setup({ shell: false });
    store.getState().setSession('tok', FUTURE, user);
    expect(store.getState()).toMatchObject({ token: null, cookieSession: true, user, expiresAt: FUTURE });
    expect(storage.getItem(AUTH_STORAGE_KEY)).toBe(
      `{"state":{"token":null,"user":${JSON.stringify(user)},"expiresAt":"${FUTURE}","cookieSession":true},"version":0}`,
    );
    store.getState().setSession(null, FUTURE, user, false);
    expect(store.getState().cookieSession).toBe(false);
    expect(calls).toEqual([]);
  });

  it('clear writes a document with empty fields instead of removing it', () => {
    const { store, storage, calls } = setup({ shell: true });
    store.getState().setSession('tok', FUTURE, user);
    store.getState().setUser({ ...user, display_name: 'Sam' });
    expect(store.getState().user?.display_name).toBe('Sam');
    store.getState().clear();
    const empty = '{"state":{"token":null,"user":null,"expiresAt":null,"cookieSession":false},"version":0}';
    expect(storage.getItem(AUTH_STORAGE_KEY)).toBe(empty);
    expect(calls.map((call) => call.cmd)).toEqual([
      'store_dashboard_session',
      'store_dashboard_session',
      'store_dashboard_session',
    ]);
    expect(calls.at(-1)?.args).toEqual({ payload: empty });
  });
});

describe('hydration', () => {
  it('in a browser drops a stored token together with its session', async () => {
    const { store, storage } = setup({
      shell: false,
      local: { [AUTH_STORAGE_KEY]: doc({ token: 'tok-secret', user, expiresAt: FUTURE, cookieSession: false }) },
    });
    expect(store.hydration.getState().hydrated).toBe(false);
    await hydrateAuthStore(store);
    expect(store.getState()).toMatchObject({ token: null, user: null, expiresAt: null });
    expect(storage.getItem(AUTH_STORAGE_KEY)).not.toContain('tok-secret');
    expect(store.hydration.getState().hydrated).toBe(true);
  });

  it.each([
    ['a document that does not parse', '{"state":', undefined],
    ['a flat document holding a token', JSON.stringify({ token: 'tok', user }), undefined],
  ])('in a browser removes %s', async (_name, stored) => {
    const { store, storage } = setup({ shell: false, local: { [AUTH_STORAGE_KEY]: stored } });
    await hydrateAuthStore(store);
    expect(storage.getItem(AUTH_STORAGE_KEY)).toBeNull();
    expect(store.hydration.getState().hydrated).toBe(true);
  });

  it('in a browser keeps a cookie session', async () => {
    const stored = doc({ token: null, user, expiresAt: FUTURE, cookieSession: true });
    const { store, storage } = setup({ shell: false, local: { [AUTH_STORAGE_KEY]: stored } });
    await hydrateAuthStore(store);
    expect(store.getState()).toMatchObject({ user, expiresAt: FUTURE, cookieSession: true });
    expect(storage.getItem(AUTH_STORAGE_KEY)).toBe(stored);
  });

  it('in the shell with empty local storage reads the shell copy and writes nothing back', async () => {
    const payload = doc({ token: 'tok', user, expiresAt: FUTURE, cookieSession: false });
    const { store, storage, calls } = setup({ shell: true, shellCopy: payload });
    await hydrateAuthStore(store);
    expect(store.getState()).toMatchObject({ token: 'tok', user, expiresAt: FUTURE });
    expect(calls.map((call) => call.cmd)).toEqual(['load_dashboard_session']);
    expect(storage.getItem(AUTH_STORAGE_KEY)).toBeNull();
    expect(store.hydration.getState().hydrated).toBe(true);
  });

  it('in the shell prefers local storage, and a failed shell read leaves the shell copy alone', async () => {
    const local = setup({
      shell: true,
      local: { [AUTH_STORAGE_KEY]: doc({ token: 'local', user, expiresAt: FUTURE }) },
    });
    await hydrateAuthStore(local.store);
    expect(local.store.getState().token).toBe('local');
    expect(local.calls).toEqual([]);

    const failing = setup({ shell: true, loadFails: true });
    await hydrateAuthStore(failing.store);
    expect(failing.store.getState().token).toBeNull();
    expect(failing.calls.map((call) => call.cmd)).toEqual(['load_dashboard_session']);
    expect(failing.store.hydration.getState().hydrated).toBe(true);
  });

  it('ignores a document of another version with a console error; one without a version is used', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const newer = setup({
      shell: true,
      local: { [AUTH_STORAGE_KEY]: doc({ token: 'tok', user, expiresAt: FUTURE }, 1) },
    });
    await hydrateAuthStore(newer.store);
    expect(newer.store.getState().token).toBeNull();
    expect(error).toHaveBeenCalledTimes(1);

    const unversioned = setup({
      shell: true,
      local: { [AUTH_STORAGE_KEY]: JSON.stringify({ state: { token: 'tok', user, expiresAt: FUTURE } }) },
    });
    await hydrateAuthStore(unversioned.store);
    expect(unversioned.store.getState().token).toBe('tok');
  });

  it('takes only well-formed fields of a stored state', async () => {
    const { store } = setup({
      shell: true,
      local: { [AUTH_STORAGE_KEY]: doc({ token: 5, user: 'x', expiresAt: FUTURE, setSession: 1 }) },
    });
    await hydrateAuthStore(store);
    expect(store.getState()).toMatchObject({ token: null, user: null, expiresAt: FUTURE });
    expect(typeof store.getState().setSession).toBe('function');
  });
});
