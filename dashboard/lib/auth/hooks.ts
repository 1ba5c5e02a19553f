// The auth store as screens read it.
import { useStore } from 'zustand';
import { authStore, type AuthState, type AuthStore } from './store';

export const useAuthStore = <T>(selector: (state: AuthState) => T, store: AuthStore = authStore) =>
  useStore(store, selector);

export const useUser = () => useAuthStore((state) => state.user);

/** True while the session has not expired and is held as a token, or as cookies for a known user. */
export function isAuthenticated(state: AuthState, now = Date.now()): boolean {
  if (state.expiresAt === null || !(Date.parse(state.expiresAt) > now)) return false;
  return Boolean(state.token) || (state.cookieSession && state.user !== null);
}

export const useIsAuthenticated = () => useAuthStore((state) => isAuthenticated(state));

export const useHydrated = (store: AuthStore = authStore) => useStore(store.hydration, (state) => state.hydrated);
