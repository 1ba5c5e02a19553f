// The website-chat sessions the conversation list shows above its rows: those active in the last 30 minutes.
import type { LiveSession } from './types';

export const LIVE_WINDOW_MS = 1_800_000;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The sessions of a reply last active within 30 minutes before `now`, in reply order; no parsable time, no entry. */
export function recentSessions(reply: unknown, now: number): LiveSession[] {
  const sessions = isRecord(reply) && Array.isArray(reply.sessions) ? reply.sessions : [];
  return sessions.filter((session): session is LiveSession => {
    if (!isRecord(session) || typeof session.session_id !== 'string') return false;
    const at = typeof session.last_active_at === 'string' ? Date.parse(session.last_active_at) : Number.NaN;
    return Number.isFinite(at) && at >= now - LIVE_WINDOW_MS;
  });
}

const nonBlank = (value: unknown) => (typeof value === 'string' && value.trim() !== '' ? value.trim() : null);

/** The visitor's name, e-mail or phone, else "Visitor " and the first six characters of the visitor id. */
export function sessionName(session: LiveSession): string {
  const identity = isRecord(session.identity) ? session.identity : {};
  return (
    nonBlank(identity.name) ??
    nonBlank(identity.email) ??
    nonBlank(identity.phone) ??
    `Visitor ${typeof session.visitor_id === 'string' ? session.visitor_id.slice(0, 6) : ''}`.trim()
  );
}

/** The page the visitor is on: the path of an absolute address, else the text itself; null without one. */
export function sessionPage(session: LiveSession): string | null {
  const context = session.page_context;
  if (typeof context !== 'string' || context === '') return null;
  try {
    const { pathname } = new URL(context);
    return pathname ? pathname : context;
  } catch {
    return context;
  }
}

/** Who answers the session. */
export const sessionMode = (session: LiveSession) =>
  session.mode === 'human'
    ? ({ label: "You're handling", tone: 'info' } as const)
    : ({ label: 'Ruvo handling', tone: 'brass' } as const);
