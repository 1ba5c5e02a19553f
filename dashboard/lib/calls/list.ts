// The call log's rows: what each shows, whether it opens, and how many calls the whole log holds.
import { callStatusLabel } from './status';
import type { CallLog, CallLogPage } from './types';

const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);
const texts = (value: unknown): string[] | null =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string' && entry !== '') : null;
const count = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

/** One call of a reply, with fields of the wrong kind read as absent. */
function readCall(value: unknown, index: number): CallLog | null {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const row = value as Record<string, unknown>;
  return {
    id: text(row.id) ?? (typeof row.id === 'number' ? String(row.id) : `call-${index}`),
    from_number: text(row.from_number) ?? '',
    to_number: text(row.to_number) ?? '',
    call_status: text(row.call_status) ?? '',
    direction: text(row.direction) ?? '',
    duration_seconds: count(row.duration_seconds),
    recorded_at: text(row.recorded_at) ?? '',
    summary: text(row.summary),
    summary_bullets: texts(row.summary_bullets),
    intent_hints: texts(row.intent_hints),
    transcript: text(row.transcript),
    recording_url: text(row.recording_url),
  };
}

/** The calls of one page of the log. */
export function callRows(page: CallLogPage | null | undefined): CallLog[] {
  const rows = Array.isArray(page?.call_logs) ? page.call_logs : [];
  return rows.map(readCall).filter((row): row is CallLog => row !== null);
}

/** The size of the whole log: `total` when it is a count, else the length of this page. */
export function callsTotal(page: CallLogPage | null | undefined): number {
  const total = page?.total;
  if (typeof total === 'number' && Number.isInteger(total) && total >= 0) return total;
  return Array.isArray(page?.call_logs) ? page.call_logs.length : 0;
}

/** True when the row has something to open: a transcript, a summary or a recording. */
export const canExpand = (call: Pick<CallLog, 'transcript' | 'summary' | 'recording_url'>) =>
  Boolean(call.transcript || call.summary || call.recording_url);

export const directionLabel = (direction: string) => (direction === 'inbound' ? 'Inbound' : 'Outbound');

/** What a screen reader announces for the row. */
export const callName = (call: Pick<CallLog, 'from_number' | 'call_status'>) =>
  `Call from ${call.from_number} — ${callStatusLabel(call.call_status)}`;
