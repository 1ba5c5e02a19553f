// The auth store as screens read it.
import { useStore } from 'zustand';
import { authStore, isAuthenticated, type AuthState, type AuthStore } from '@/lib/auth/store';

export const useAuthStore = <T>(selector: (state: AuthState) => T, store: AuthStore = authStore) =>
  useStore(store, selector);

export const useUser = () => useAuthStore((state) => state.user);

export const useIsAuthenticated = () => useAuthStore((state) => isAuthenticated(state));

export const useHydrated = (store: AuthStore = authStore) => useStore(store.hydration, (state) => state.hydrated);
