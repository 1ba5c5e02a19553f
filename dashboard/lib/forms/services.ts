// The services a business offers, as the forms keep them: prices in whole cents, durations in minutes.
import { DEFAULT_DURATION } from './duration';

export type QuoteMode = 'exact' | 'range';

export interface ServiceItem {
  name: string;
  duration_minutes: number;
  emergency: boolean;
  /** List price in cents; null when none is set. */
  price_cents: number | null;
  /** Whether the assistant may quote it in a conversation. */
  quoteable: boolean;
  quote_mode: QuoteMode;
  price_min_cents: number | null;
  price_max_cents: number | null;
  pricing_notes: string;
}

export const SERVICE_NAME_MAX = 80;
export const PRICING_NOTES_MAX = 280;

/** A service with every field at its default. */
export function newService(name = ''): ServiceItem {
  return {
    name,
    duration_minutes: DEFAULT_DURATION,
    emergency: false,
    price_cents: null,
    quoteable: false,
    quote_mode: 'exact',
    price_min_cents: null,
    price_max_cents: null,
    pricing_notes: '',
  };
}

const finite = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
const cents = (value: unknown) => (finite(value) ? Math.round(value) : null);

function serviceOf(entry: unknown): ServiceItem | null {
  if (typeof entry === 'string') return entry.trim() === '' ? null : newService(entry);
  if (!entry || typeof entry !== 'object' || Array.isArray(entry)) return null;
  const given = entry as Record<string, unknown>;
  const name = typeof given.name === 'string' ? given.name : '';
  if (name.trim() === '') return null;
  const service = newService(name);
  return {
    ...service,
    duration_minutes:
      finite(given.duration_minutes) && given.duration_minutes > 0
        ? Math.round(given.duration_minutes)
        : service.duration_minutes,
    emergency: typeof given.emergency === 'boolean' ? given.emergency : service.emergency,
    price_cents: cents(given.price_cents),
    quoteable: typeof given.quoteable === 'boolean' ? given.quoteable : service.quoteable,
    quote_mode: given.quote_mode === 'range' ? 'range' : 'exact',
    price_min_cents: cents(given.price_min_cents),
    price_max_cents: cents(given.price_max_cents),
    pricing_notes: typeof given.pricing_notes === 'string' ? given.pricing_notes : service.pricing_notes,
  };
}

/** A stored service list made whole: a text entry names a service, unnamed entries are dropped. */
export function normaliseServices(value: unknown): ServiceItem[] {
  if (!Array.isArray(value)) return [];
  return value.map(serviceOf).filter((service): service is ServiceItem => service !== null);
}

/** A typed dollar amount in cents: blank → null, otherwise rounded to whole cents and never below 0. */
export function dollarsToCents(text: string): number | null {
  if (text.trim() === '') return null;
  const value = Number(text);
  if (!Number.isFinite(value)) return null;
  return Math.max(0, Math.round(value * 100));
}

/** Cents as the whole dollars a price field shows; "" when no price is set. */
export function centsToDollarsText(value: number | null): string {
  return value === null || !Number.isFinite(value) ? '' : String(Math.round(value / 100));
}
