// The call log as the service sends it: one page of handled calls and the size of the whole log.

/** One handled call, with the fields the call log reads; the service may send more. */
export interface CallLog {
  id: string;
  from_number: string;
  to_number: string;
  call_status: string;
  direction: string;
  duration_seconds: number | null;
  recorded_at: string;
  summary: string | null;
  summary_bullets: readonly string[] | null;
  intent_hints: readonly string[] | null;
  transcript: string | null;
  recording_url: string | null;
}

/** One page of the log. */
export interface CallLogPage {
  call_logs?: unknown;
  total?: unknown;
}
