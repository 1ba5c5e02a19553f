// The conversation records as the API service sends them; the screens read them through the rules beside this
// file, which treat a field of the wrong kind as absent.

export interface ConversationRow {
  id: string;
  customer_name?: string | null;
  channel?: string | null;
  last_message_at?: string | null;
  estimated_value_cents?: number | null;
  summary?: string | null;
  preview?: string | null;
  emotional_state?: string | null;
  assigned_to_name?: string | null;
  emergency?: boolean;
  needs_attention?: boolean;
  status?: string | null;
  mode?: string | null;
}

export interface ConversationList {
  conversations?: ConversationRow[];
  total?: number;
  limit?: number;
  offset?: number;
}

export interface LiveSession {
  session_id: string;
  visitor_id?: string | null;
  identity?: { name?: string | null; email?: string | null; phone?: string | null } | null;
  mode?: string | null;
  page_context?: string | null;
  last_active_at?: string | null;
}

export type Tone = 'ok' | 'info' | 'brass' | 'warn' | 'crit' | 'neutral';
