// Reading the frames the service sends over the owner's socket. Every field is checked for its kind, so a frame
// from a newer or a faulty service can never put a non-text into the transcript.
import type { LiveHello, LiveMode, LiveTranscriptEntry } from './types';

export const MALFORMED_FRAME = 'malformed frame from server';
export const UNKNOWN_SERVER_ERROR = 'unknown server error';

export type LiveFrame =
  | { type: 'hello'; hello: LiveHello }
  | { type: 'message'; entry: LiveTranscriptEntry }
  | { type: 'mode_change'; mode: LiveMode }
  | { type: 'error'; message: string }
  | { type: 'malformed' }
  | { type: 'ignored' };

type Fields = Record<string, unknown>;

const isRecord = (value: unknown): value is Fields =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const textOrNull = (value: unknown) => (typeof value === 'string' ? value : null);

/** One transcript entry from its fields, `now` (epoch ms) standing in for a missing time. */
export function readEntry(fields: Fields, now: number): LiveTranscriptEntry {
  const entry: LiveTranscriptEntry = {
    role: typeof fields.role === 'string' ? fields.role : 'system',
    text: typeof fields.text === 'string' ? fields.text : '',
    action: textOrNull(fields.action),
    emotional_state: textOrNull(fields.emotional_state),
    estimated_value:
      typeof fields.estimated_value === 'number' && Number.isFinite(fields.estimated_value)
        ? fields.estimated_value
        : null,
    ts: typeof fields.ts === 'string' ? fields.ts : new Date(now).toISOString(),
    metadata: isRecord(fields.metadata) ? fields.metadata : null,
  };
  if (typeof fields.channel === 'string') entry.channel = fields.channel;
  return entry;
}

const readMode = (value: unknown): LiveMode | null => (value === 'ai' || value === 'human' ? value : null);

function readHello(fields: Fields, now: number): LiveHello {
  const entries = Array.isArray(fields.transcript) ? fields.transcript : [];
  return {
    transcript: entries.filter(isRecord).map((entry) => readEntry(entry, now)),
    mode: fields.mode === 'human' ? 'human' : 'ai',
    channel: textOrNull(fields.channel),
    visitor_id: textOrNull(fields.visitor_id),
    client_id: textOrNull(fields.client_id),
  };
}

/** What one WebSocket message from the service means. */
export function readFrame(data: unknown, now: number): LiveFrame {
  let value: unknown;
  try {
    if (typeof data !== 'string') return { type: 'malformed' };
    value = JSON.parse(data);
  } catch {
    return { type: 'malformed' };
  }
  if (!isRecord(value)) return { type: 'ignored' };
  switch (value.type) {
    case 'hello':
      return { type: 'hello', hello: readHello(value, now) };
    case 'message':
      return { type: 'message', entry: readEntry(value, now) };
    case 'mode_change': {
      const mode = readMode(value.mode);
      return mode ? { type: 'mode_change', mode } : { type: 'ignored' };
    }
    case 'error':
      return { type: 'error', message: typeof value.message === 'string' ? value.message : UNKNOWN_SERVER_ERROR };
    default:
      // pong and anything newer need nothing.
      return { type: 'ignored' };
  }
}
