// Everything of the signed-in state that screens use.
export * from './roles';
export * from './map-center';
export {
  AUTH_STORAGE_KEY,
  authStore,
  isAuthenticated,
  type AuthSession,
  type AuthState,
  type AuthStore,
  type AuthUser,
} from './store';
export {
  clearPersistedDesktopSession,
  ensureDesktopSession,
  refreshStoredSession,
  RESTORE_FAILED_WARNING,
  signOut,
  type RefreshOutcome,
} from './session';
