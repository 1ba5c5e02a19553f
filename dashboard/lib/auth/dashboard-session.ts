// The dashboard shell's session rules: where a visitor without a valid session is sent, and when the token is
// renewed because it runs out soon.
import { isAuthenticated, type AuthState } from './store';
import type { ShellInvoke } from '../desktop/shell-bridge';
import { loginRedirect } from './login-redirect';

/** Renew when no more than five days remain. */
export const REFRESH_WITHIN_MS = 432_000_000;

export { loginRedirect };

/** True when the stored expiry is set and lies no more than five days ahead. */
export function refreshDue(expiresAt: string | null, now: number): boolean {
  if (expiresAt === null) return false;
  const at = Date.parse(expiresAt);
  return Number.isFinite(at) && at - now <= REFRESH_WITHIN_MS;
}

export interface SessionCheckDeps {
  state(): AuthState;
  /** The shell's invoke function, or null in a browser. */
  invoke(): ShellInvoke | null;
  ensureDesktopSession(bridge: ShellInvoke): Promise<boolean>;
  replaceLocation(url: string): void;
  now(): number;
}

/**
 * One check of the session for the route at `path`: in the shell the shell-held session is restored (and renewed)
 * first; then a visitor without a valid session goes to sign-in. `overtaken` tells whether a newer check (a route
 * change, the shell going away) has replaced this one, which then does nothing more.
 */
export async function checkSession(path: string, deps: SessionCheckDeps, overtaken: () => boolean): Promise<void> {
  const bridge = deps.invoke();
  if (bridge) {
    try {
      await deps.ensureDesktopSession(bridge);
    } catch {
      // The stored session alone decides below.
    }
  }
  if (overtaken()) return;
  if (isAuthenticated(deps.state(), deps.now())) return;
  deps.replaceLocation(loginRedirect(path));
}

export interface RefreshDeps {
  state(): AuthState;
  refreshSession(opts: { ignoreUnauthorized: boolean }): Promise<unknown>;
  now(): number;
}

const filledText = (value: unknown): value is string => typeof value === 'string' && value !== '';

/** Renews a session that runs out within five days; every failure is silent. Returns whether it asked. */
export async function refreshIfDue(deps: RefreshDeps): Promise<boolean> {
  if (!refreshDue(deps.state().expiresAt, deps.now())) return false;
  try {
    const reply = (await deps.refreshSession({ ignoreUnauthorized: true })) as Record<string, unknown> | null;
    const { user, setSession } = deps.state();
    // A reply without a new expiry would end the session by accident; keep what is held then.
    if (user && reply && filledText(reply.expires_at)) {
      setSession(typeof reply.token === 'string' ? reply.token : null, reply.expires_at, user);
    }
  } catch {
    // The stored session decides; a failed renewal changes nothing.
  }
  return true;
}
