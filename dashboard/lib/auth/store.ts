// The one record of who is signed in, persisted as the `ruvo-auth` document. Inside the desktop shell that
// document is also the session the shell keeps, byte for byte; a browser never keeps a token and relies on the
// API service's cookies.
import { createJSONStorage, persist } from 'zustand/middleware';
import { createStore, type StoreApi } from 'zustand/vanilla';
import { linkSession } from '../api/session-link';
import { pageLocalStorage, readStored, type KeyValueStorage } from '../page-storage';
import { isShell, shellInvoke, type ShellInvoke } from '../desktop/shell-bridge';
import type { StaffRole } from './roles';
import { createShellSessionStorage } from './shell-session-storage';

export const AUTH_STORAGE_KEY = 'ruvo-auth';

/** The user record as the API service sends it. */
export interface AuthUser {
  id: string;
  email: string;
  role?: StaffRole;
  client_id: string;
  business_name?: string | null;
  username?: string | null;
  display_name?: string | null;
  created_at?: string;
  /** The user's own mobile number. */
  phone?: string | null;
  [field: string]: unknown;
}

export interface AuthSession {
  token: string | null;
  user: AuthUser | null;
  expiresAt: string | null;
  cookieSession: boolean;
}

export interface AuthState extends AuthSession {
  setSession(token: string | null, expiresAt: string | null, user: AuthUser | null, cookieSession?: boolean): void;
  setUser(user: AuthUser | null): void;
  clear(): void;
}

/** True while the session has not expired and is held as a token, or as cookies for a known user. */
export function isAuthenticated(state: AuthState, now = Date.now()): boolean {
  if (state.expiresAt === null || !(Date.parse(state.expiresAt) > now)) return false;
  return Boolean(state.token) || (state.cookieSession && state.user !== null);
}

/** The store, with the flag that turns true once the persisted document has been read. The flag lives apart:
 * a change of it is no change of the session and must never be written to either copy. */
export type AuthStore = StoreApi<AuthState> & { readonly hydration: StoreApi<{ hydrated: boolean }> };

export interface AuthStoreDeps {
  local: KeyValueStorage | null;
  isShell(): boolean;
  invoke(): ShellInvoke | null;
}

const EMPTY: AuthSession = { token: null, user: null, expiresAt: null, cookieSession: false };

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The persisted fields of a stored `state`, each only when it has its kind. */
function storedSession(value: unknown): Partial<AuthSession> {
  if (!isRecord(value)) return {};
  const session: Partial<AuthSession> = {};
  if (typeof value.token === 'string' || value.token === null) session.token = value.token;
  if (isRecord(value.user) || value.user === null) session.user = value.user as AuthUser | null;
  if (typeof value.expiresAt === 'string' || value.expiresAt === null) session.expiresAt = value.expiresAt;
  if (typeof value.cookieSession === 'boolean') session.cookieSession = value.cookieSession;
  return session;
}

/** True when a stored document text still carries a token (or cannot be read at all): a browser drops it. */
function mustDropInBrowser(text: string): boolean {
  try {
    const parsed: unknown = JSON.parse(text);
    const holder = isRecord(parsed) && 'state' in parsed ? parsed.state : parsed;
    return isRecord(holder) && typeof holder.token === 'string' && holder.token !== '';
  } catch {
    return true;
  }
}

export function createAuthStore(deps: AuthStoreDeps): AuthStore {
  const storage = createShellSessionStorage(deps);
  const hydration = createStore<{ hydrated: boolean }>()(() => ({ hydrated: false }));
  const store = createStore<AuthState>()(
    persist(
      (set) => ({
        ...EMPTY,
        setSession: (token, expiresAt, user, cookieSession) =>
          set(
            deps.isShell()
              ? { token, expiresAt, user, cookieSession: false }
              : { token: null, expiresAt, user, cookieSession: cookieSession !== false },
          ),
        setUser: (user) => set({ user }),
        clear: () => set({ ...EMPTY }),
      }),
      {
        name: AUTH_STORAGE_KEY,
        version: 0,
        storage: createJSONStorage(() => storage),
        skipHydration: true,
        // Field order is part of the document the shell keeps.
        partialize: (state): AuthSession =>
          deps.isShell()
            ? { token: state.token, user: state.user, expiresAt: state.expiresAt, cookieSession: false }
            : { token: null, user: state.user, expiresAt: state.expiresAt, cookieSession: state.cookieSession },
        merge: (persisted, current) => ({ ...current, ...storedSession(persisted) }),
        onRehydrateStorage: () => () => {
          if (!deps.isShell()) {
            const text = readStored(deps.local, AUTH_STORAGE_KEY);
            if (text !== null && mustDropInBrowser(text)) {
              try {
                deps.local?.removeItem(AUTH_STORAGE_KEY);
              } catch {
                // A storage that cannot remove cannot hand the token to anyone either.
              }
            }
            if (store.getState().token) store.getState().clear();
          }
          hydration.setState({ hydrated: true });
        },
      },
    ),
  );
  return Object.assign(store, { hydration });
}

/** Reads the persisted document into the store (once per page). */
export function hydrateAuthStore(store: AuthStore): Promise<void> {
  return (store as unknown as { persist: { rehydrate(): Promise<void> } }).persist.rehydrate();
}

/** The page's store: local storage and the shell's session commands; the API client reads its token. */
export const authStore: AuthStore = createAuthStore({
  local: pageLocalStorage(),
  isShell: () => isShell(),
  invoke: () => shellInvoke(),
});

linkSession({ token: () => authStore.getState().token, clear: () => authStore.getState().clear() });

if (typeof window !== 'undefined') void hydrateAuthStore(authStore);
