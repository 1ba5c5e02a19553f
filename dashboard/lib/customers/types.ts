// The customer book as the service sends it.

export type CustomerSegment = 'new_lead' | 'booked' | 'vip' | 'dormant';

export interface Customer {
  id: string;
  name: string;
  phone?: string | null;
  email?: string | null;
  tags?: string[];
  lifetime_value_cents?: number | null;
  visits?: number | null;
  last_service?: string | null;
  last_service_at?: string | null;
  last_interaction?: string | null;
}

export interface CustomerSummary {
  total: number;
  vip: number;
  new_lead: number;
  lifetime_value_cents: number;
}

export interface CustomerList {
  customers?: Customer[];
  total?: number;
  summary?: Partial<CustomerSummary> | null;
}

export interface ShopLocation {
  id: string;
  name: string;
}
