// The quotes the owner sends to customers, and what the service answers to the actions on them.

export interface Quote {
  id: string;
  customer_id?: string;
  status?: string;
  /** `conversation` when the quote came out of a conversation. */
  source?: string;
  total_cents?: number;
  /** The name the customer typed when approving. */
  approved_name?: string | null;
  /** The customer's link to the portal. */
  portal_url?: string | null;
}

export interface QuoteList {
  quotes?: Quote[];
}

export interface QuoteLine {
  description: string;
  /** Whole number, at least 1. */
  quantity: number;
  unit_cents: number;
}

/** The service prices a quote made by service name; a custom quote carries its own lines. */
export type NewQuoteBody =
  { customer_id: string; service_names: [string] } | { customer_id: string; lines: QuoteLine[] };

export interface DeliveryReply {
  portal_url?: string | null;
  /** True when the link was texted to the customer. */
  delivered?: boolean;
  /** A sentence from the service about the delivery. */
  delivery_detail?: string | null;
}

export interface SignatureReply extends DeliveryReply {
  signed?: boolean;
}

export interface PaymentReply {
  charge?: { checkout_url?: string | null } | null;
}

export interface InvoiceReply {
  invoice_id?: string | number;
}

export interface CreatedQuote {
  id?: string;
}
