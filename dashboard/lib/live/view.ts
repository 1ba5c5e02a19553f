// How the live console shows its state: badges, labels, sides and the values derived from the transcript.
import type { Tone } from '../conversations/types';
import type { LiveConnectionStatus, LiveMode, LiveTranscriptEntry } from './types';

export const STATUS_BADGES: Readonly<Record<LiveConnectionStatus, { label: string; tone: Tone }>> = {
  idle: { label: 'Idle', tone: 'neutral' },
  connecting: { label: 'Connecting…', tone: 'neutral' },
  open: { label: 'Live', tone: 'ok' },
  reconnecting: { label: 'Reconnecting…', tone: 'brass' },
  closed: { label: 'Closed', tone: 'brass' },
  error: { label: 'Disconnected', tone: 'crit' },
};

export const modeLabel = (mode: LiveMode): { label: string; tone: Tone } =>
  mode === 'human' ? { label: "You're responding", tone: 'warn' } : { label: 'Ruvo handling', tone: 'info' };

const ROLES: Readonly<Record<string, string>> = { visitor: 'Visitor', human: 'You', ai: 'Ruvo', system: 'System' };

/** "Visitor", "You", "Ruvo", "System", another role as it is, "Unknown" for none. */
export function roleLabel(role: string): string {
  if (Object.hasOwn(ROLES, role)) return ROLES[role];
  return role === '' ? 'Unknown' : role;
}

export type EntrySide = 'visitor' | 'owner' | 'agent';

/** Visitors on the left; the owner's own lines and everything else on the right, in their own tints. */
export const entrySide = (role: string): EntrySide =>
  role === 'visitor' ? 'visitor' : role === 'human' ? 'owner' : 'agent';

/** The `estimated_value` of the latest entry that has a number. */
export function estimatedValue(transcript: readonly LiveTranscriptEntry[]): number | null {
  for (let i = transcript.length - 1; i >= 0; i -= 1) {
    if (typeof transcript[i].estimated_value === 'number') return transcript[i].estimated_value;
  }
  return null;
}

/** The `emotional_state` of the latest entry that has a non-empty one. */
export function emotionalState(transcript: readonly LiveTranscriptEntry[]): string | null {
  for (let i = transcript.length - 1; i >= 0; i -= 1) {
    const state = transcript[i].emotional_state;
    if (state) return state;
  }
  return null;
}

/** What an empty transcript says while the console is in `status`. */
export function emptyTranscriptText(status: LiveConnectionStatus): string {
  if (status === 'open') return "Waiting for the visitor's first message…";
  if (status === 'connecting' || status === 'reconnecting') return 'Connecting…';
  return 'No transcript yet.';
}

/** "Session " and the first 24 characters of the id ("…" when longer), and the workspace when known. */
export function sessionLine(sessionId: string, clientId: string | null): string {
  const id = sessionId.length > 24 ? `${sessionId.slice(0, 24)}…` : sessionId;
  return `Session ${id}${clientId ? ` · workspace ${clientId}` : ''}`;
}

/** The error text to toast now, when the last error differs from the one toasted last; else null. */
export function errorToToast(lastError: string | null, lastToasted: string | null): string | null {
  return lastError !== null && lastError !== lastToasted ? lastError : null;
}
