// The replies the voice screen reads besides the settings record.

export interface PhraseRule {
  id: string;
  trigger: string;
  response: string;
  priority: number;
  enabled: boolean;
  client_id?: string;
  created_at?: string;
  updated_at?: string;
}

export interface PhraseRulesReply {
  rules?: PhraseRule[];
}

export interface ChannelPhoneNumber {
  phone_number?: string | null;
  status?: string | null;
  purpose?: string | null;
  a2p_status?: string | null;
}

export interface ChannelsReply {
  phone_numbers?: ChannelPhoneNumber[];
}

export interface ReportSummary {
  calls_caught?: number | null;
  jobs_booked?: number | null;
  period_label?: string | null;
}

export interface ForwardingTestResult {
  seen: boolean;
  from_number?: string | null;
  window_minutes?: number;
}

export interface TestCallReply {
  to?: string | null;
}
