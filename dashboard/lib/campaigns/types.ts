// One-off e-mail campaigns and the seasonal drafts the service prepares, as the campaigns screen reads them.

export interface Campaign {
  id: string;
  name?: string;
  /** `seasonal` for the service's seasonal drafts. */
  kind?: string;
  /** `draft`, `approved`, `sending`, `sent` or another value. */
  status?: string;
  channel?: string;
  subject?: string | null;
  body?: string | null;
  sms_draft?: string | null;
  sent_count?: number | null;
  bounced_count?: number | null;
  unsubscribed_count?: number | null;
  bookings_attributed?: number | null;
}

export interface CampaignList {
  campaigns?: Campaign[];
}

export interface CampaignDraft {
  name: string;
  subject: string;
  body: string;
}

/** The owner's edit of a seasonal draft. */
export interface SeasonalEdit {
  subject: string;
  body: string;
}
