// The workspace settings record every settings screen reads from GET /v1/dashboard/settings and writes back with a
// flat PATCH. Every key may be missing; a screen treats a missing key as its own default. Unknown keys are ignored.

export const SETTINGS_KEY = '/v1/dashboard/settings';

export interface ClientSummary {
  id?: string;
  /** The workspace name, the hub's title. */
  name?: string;
  /** IANA zone name. */
  timezone?: string;
  /** For example "starter". */
  plan_tier?: string;
  /** Answering is paused. */
  paused?: boolean;
  /** The number customers already call. */
  business_phone?: string | null;
}

export interface BillingSummary {
  plan_label?: string;
  plan_tier?: string;
  monthly_cents?: number;
  next_invoice_at?: string;
}

export interface FacebookConnection {
  status?: string;
  page_id?: string;
  page_name?: string;
  ig_user_id?: string;
  ig_username?: string;
}

/** The flat map of workspace settings: snake_case keys with scalar, list and small-object values. */
export type WorkspaceSettings = Record<string, unknown>;

export interface DashboardSettings {
  client?: ClientSummary;
  settings?: WorkspaceSettings;
  billing?: BillingSummary | null;
  /** Integration id to connected; older replies say `outlook` for `outlook_calendar`. */
  integrations?: Record<string, boolean>;
  oauth_available?: string[];
  oauth_setup_needed?: string[];
  oauth_accounts?: Record<string, string>;
  oauth_reconnect_needed?: string[];
  token_grants_local_posts?: boolean;
  facebook_connection?: FacebookConnection;
  /** People on the workspace, owner included. */
  staff_count?: number;
  /** A save's reply may carry how many list prices the server learned. */
  entries_added?: number;
  [field: string]: unknown;
}

/** What a save of services taught the server: learned list prices (null = unknown) and the priced services sent. */
export interface PriceLearningResult {
  entriesAdded: number | null;
  pricedServiceCount: number;
}
