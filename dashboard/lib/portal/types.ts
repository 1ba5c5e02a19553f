// What a customer's portal link shows: the business, the customer's quotes and their booked visits.

export interface SignatureCertificate {
  signed?: boolean;
  signer_name?: string | null;
  /** Shown as the service sent it. */
  signed_at?: string | null;
  document_hash?: string | null;
}

export interface PortalQuoteLine {
  quantity?: number;
  description?: string;
}

export interface PortalQuote {
  id: string;
  /** `sent` can be signed, `paid` cannot be paid again; other values are shown as they are. */
  status?: string;
  total_cents?: number;
  lines?: PortalQuoteLine[];
  signature_certificate?: SignatureCertificate | null;
}

export interface PortalAppointment {
  id: string;
  service?: string;
  starts_at?: string;
  customer_confirmed_at?: string | null;
}

export interface PortalView {
  business_name?: string;
  customer_name?: string;
  quotes?: PortalQuote[];
  appointments?: PortalAppointment[];
}

export interface ReviewDraft {
  name: string;
  rating: number;
  text: string;
}
