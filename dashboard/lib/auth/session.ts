// Keeping the desktop shell's session alive: restoring it at start-up, renewing the token, and signing out.
import { api as pageApi } from '../api';
import { ApiError } from '../api/errors';
import { clearSessionEverywhere } from '../api/session-link';
import { isShell, shellInvoke, type ShellInvoke } from '../desktop/shell-bridge';
import { authStore, type AuthStore, type AuthUser } from './store';

export const RESTORE_FAILED_WARNING = '[desktop-session] keyring session restore failed:';

export type RefreshOutcome = 'ok' | 'unauthorized' | 'skipped';

export interface DesktopSessionDeps {
  store: AuthStore;
  api: {
    refreshSession(opts: { ignoreUnauthorized?: boolean }): Promise<unknown>;
    logout(): Promise<unknown>;
  };
  isShell(): boolean;
  invoke(): ShellInvoke | null;
  replaceLocation(url: string): void;
  now(): number;
  warn(...data: unknown[]): void;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const filledText = (value: unknown): value is string => typeof value === 'string' && value !== '';

/** A session payload from the shell: the persisted document or a flat object with the same fields. */
export function parseShellSession(
  payload: unknown,
  now: number,
): { token: string; expiresAt: string; user: AuthUser } | undefined {
  if (typeof payload !== 'string') return undefined;
  let parsed: unknown;
  try {
    parsed = JSON.parse(payload);
  } catch {
    return undefined;
  }
  const holder = isRecord(parsed) && 'state' in parsed ? parsed.state : parsed;
  if (!isRecord(holder)) return undefined;
  const { token, user } = holder;
  const expiresAt = holder.expiresAt ?? holder.expires_at;
  if (!filledText(token) || !filledText(expiresAt) || !isRecord(user)) return undefined;
  if (!(Date.parse(expiresAt) > now)) return undefined;
  return { token, expiresAt, user: user as AuthUser };
}

export function createDesktopSession(deps: DesktopSessionDeps) {
  const state = () => deps.store.getState();
  const expiresInFuture = (expiresAt: string | null) => expiresAt !== null && Date.parse(expiresAt) > deps.now();

  async function refreshStoredSession(): Promise<RefreshOutcome> {
    const { token, user } = state();
    if (!token || !user) return 'skipped';
    try {
      const reply = (await deps.api.refreshSession({ ignoreUnauthorized: true })) as Record<string, unknown> | null;
      // A reply without a new token and expiry would sign the user out by accident; keep what is held.
      if (!isRecord(reply) || !filledText(reply.token) || !filledText(reply.expires_at)) return 'skipped';
      state().setSession(reply.token, reply.expires_at, user);
      return 'ok';
    } catch (error) {
      return error instanceof ApiError && error.status === 401 ? 'unauthorized' : 'skipped';
    }
  }

  function clearPersistedDesktopSession(bridge: ShellInvoke | null = deps.invoke()): Promise<void> {
    return clearSessionEverywhere(() => state().clear(), bridge);
  }

  /** Keeps a session whose refresh failed for any reason but a rejected token. */
  async function keepUnlessRejected(bridge: ShellInvoke): Promise<boolean> {
    if ((await refreshStoredSession()) !== 'unauthorized') return true;
    await clearPersistedDesktopSession(bridge);
    return false;
  }

  async function ensureDesktopSession(bridge: ShellInvoke): Promise<boolean> {
    const held = state();
    if (held.token && expiresInFuture(held.expiresAt)) return keepUnlessRejected(bridge);
    let payload: unknown;
    try {
      payload = await bridge('load_dashboard_session');
    } catch (error) {
      deps.warn(RESTORE_FAILED_WARNING, error);
      return false;
    }
    const session = parseShellSession(payload, deps.now());
    if (!session) return false;
    state().setSession(session.token, session.expiresAt, session.user);
    return keepUnlessRejected(bridge);
  }

  async function signOut(): Promise<void> {
    try {
      await deps.api.logout();
    } catch {
      // Signing out here does not depend on the service agreeing.
    }
    if (deps.isShell()) {
      try {
        await deps.invoke()?.('clear_dashboard_session');
      } catch {
        // The shell logs its own store failures.
      }
    }
    try {
      state().clear();
    } catch {
      // Nothing may keep the user from the sign-in page.
    }
    deps.replaceLocation('/login');
  }

  return { refreshStoredSession, clearPersistedDesktopSession, ensureDesktopSession, signOut };
}

const pageSession = createDesktopSession({
  store: authStore,
  api: pageApi,
  isShell: () => isShell(),
  invoke: () => shellInvoke(),
  replaceLocation: (url) => {
    if (typeof window !== 'undefined') window.location.replace(url);
  },
  now: () => Date.now(),
  warn: (...data) => console.warn(...data),
});

export const { refreshStoredSession, clearPersistedDesktopSession, ensureDesktopSession, signOut } = pageSession;
