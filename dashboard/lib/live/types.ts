// What the live console keeps about one website-chat session it watches.

export type LiveConnectionStatus = 'idle' | 'connecting' | 'open' | 'reconnecting' | 'closed' | 'error';

/** Who answers the visitor: the automated agent, or the owner in person. */
export type LiveMode = 'ai' | 'human';

/** One line of the transcript. */
export interface LiveTranscriptEntry {
  /** `visitor`, `human`, `ai`, `system` or another role the service names. */
  role: string;
  text: string;
  channel?: string;
  action: string | null;
  emotional_state: string | null;
  /** Cents. */
  estimated_value: number | null;
  /** ISO date-time. */
  ts: string;
  metadata: Record<string, unknown> | null;
}

/** What the service says about the session when the socket opens. */
export interface LiveHello {
  transcript: LiveTranscriptEntry[];
  mode: LiveMode;
  channel: string | null;
  visitor_id: string | null;
  client_id: string | null;
}

/** Everything the screen draws from. */
export interface LiveConsoleState {
  status: LiveConnectionStatus;
  hello: LiveHello | null;
  transcript: readonly LiveTranscriptEntry[];
  mode: LiveMode;
  lastError: string | null;
  /** True when the dashboard has no Ruvo service to connect to, so no socket is ever opened. */
  offline: boolean;
}
