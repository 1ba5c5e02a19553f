// The ticket queue's records as the API service sends them.

export type TicketStatus = 'open' | 'in_progress' | 'waiting' | 'resolved' | 'closed';

export interface TicketNote {
  id: string;
  kind: string;
  created_at: string;
  body: string;
  from_value: string | null;
  to_value: string | null;
}

export interface Ticket {
  id: string;
  display_number: string;
  summary: string;
  description: string;
  status: string;
  priority: string;
  channel: string;
  contact_name: string | null;
  contact_phone: string | null;
  created_at: string | null;
  first_response_at: string | null;
  resolved_at: string | null;
  assigned_to_user_id: string | null;
  conversation_id: string | null;
  call_sid: string | null;
  caller_notify_status: string | null;
  caller_notify_body: string;
  shadowed: boolean;
  sync_status: string | null;
  sync_provider: string | null;
  sync_error: string | null;
  sync_external_url: string | null;
  notes: TicketNote[];
}

/** The queue's reply: the tickets of the view, and whether tickets are switched on at all. */
export interface TicketList {
  tickets: Ticket[];
  enabled: boolean;
}
