// The reputation screen's records as the API service sends them.

export interface InboxReview {
  id: string;
  source: string;
  rating: number;
  reviewer_name: string;
  text: string;
  reply_text?: string | null;
  reply_status?: string;
}

export interface ReviewInbox {
  reviews?: InboxReview[];
  collect_url?: string | null;
  google_connected?: boolean;
}

export interface ReplyOutcome {
  reply_status?: string;
  reply_text?: string | null;
}

export interface WeeklyGooglePost {
  id: string;
  status: string;
  location_title?: string | null;
  published_at?: string | null;
  generated_at?: string | null;
  period_key?: string;
  topic?: string | null;
  summary?: string | null;
  error_message?: string | null;
  cta?: string | null;
  word_count?: number;
}
