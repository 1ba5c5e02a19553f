// The workspace's own subscription with the service, and its invoices.

export interface Subscription {
  state?: string;
  started_at?: string | null;
  current_period_end?: string | null;
  pause_until?: string | null;
  cancellation_scheduled_at?: string | null;
  addons?: string[];
}

export interface BillingOverview {
  subscription?: Subscription | null;
}

export interface Invoice {
  id: string;
  number?: string | null;
  /** Unix time in seconds. */
  created?: number | null;
  status?: string | null;
  amount_paid_cents?: number | null;
  /** Lower-case currency code. */
  currency?: string | null;
  hosted_invoice_url?: string | null;
  invoice_pdf?: string | null;
}

export interface InvoiceList {
  invoices?: Invoice[];
}
