// Value formatters shared by every screen. All of them speak US English; `now` is a parameter so that callers
// (and tests) decide what the present is.

export type TimeInput = string | number | Date | null | undefined;

const MINUTE_MS = 60_000;
const DASH = '—';

function toMillis(value: TimeInput): number | null {
  if (value === null || value === undefined || value === '') return null;
  const ms = value instanceof Date ? value.getTime() : typeof value === 'number' ? value : Date.parse(value);
  return Number.isFinite(ms) ? ms : null;
}

const relative = new Intl.RelativeTimeFormat('en', { numeric: 'always' });

/** "just now", "in 5 minutes", "2 hours ago", "in 2 days"; "—" for nothing. */
export function relativeTime(value: TimeInput, now: number = Date.now()): string {
  const then = toMillis(value);
  if (then === null) return DASH;
  const diffMs = then - now;
  // Less than a minute either way reads as now, also when rounding would make it a whole minute.
  if (Math.abs(diffMs) < MINUTE_MS) return 'just now';
  const minutes = Math.round(diffMs / MINUTE_MS);
  if (Math.abs(minutes) < 60) return relative.format(minutes, 'minute');
  const hours = Math.round(minutes / 60);
  if (Math.abs(hours) < 24) return relative.format(hours, 'hour');
  return relative.format(Math.round(hours / 24), 'day');
}

/** "just now", "59 min ago", "1 h ago", "3 d ago"; "never" for nothing. */
export function age(value: TimeInput, now: number = Date.now()): string {
  const then = toMillis(value);
  if (then === null) return 'never';
  const minutes = Math.floor((now - then) / MINUTE_MS);
  if (minutes < 1) return 'just now';
  if (minutes < 60) return `${minutes} min ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours} h ago`;
  return `${Math.floor(hours / 24)} d ago`;
}

export interface MoneyOptions {
  /** The number is in cents: divide by 100 first. */
  fromCents?: boolean;
  /** Exactly two decimals; otherwise none. */
  showCents?: boolean;
  /** The locale's compact notation ("$1.2K"). */
  compact?: boolean;
}

/** US dollars in English; "—" for nothing or not-a-number. */
export function money(value: number | null | undefined, options: MoneyOptions = {}): string {
  if (value === null || value === undefined || Number.isNaN(value)) return DASH;
  const amount = options.fromCents ? value / 100 : value;
  const digits = options.showCents ? 2 : 0;
  return new Intl.NumberFormat('en-US', {
    style: 'currency',
    currency: 'USD',
    notation: options.compact ? 'compact' : 'standard',
    minimumFractionDigits: digits,
    maximumFractionDigits: digits,
  }).format(amount);
}

/** Cents as whole dollars ("$1,235"); "—" for nothing. */
export function cents(value: number | null | undefined): string {
  return money(value, { fromCents: true });
}

/** "Tuesday at 3:05 PM" in the given time zone (the system's by default); "—" for nothing. */
export function weekdayAtTime(value: TimeInput, timeZone?: string): string {
  const ms = toMillis(value);
  if (ms === null) return DASH;
  const date = new Date(ms);
  const weekday = new Intl.DateTimeFormat('en-US', { weekday: 'long', timeZone }).format(date);
  const time = new Intl.DateTimeFormat('en-US', { hour: 'numeric', minute: '2-digit', timeZone }).format(date);
  // Newer ICU data puts a narrow no-break space before AM/PM; the dashboard's texts use a plain space.
  return `${weekday} at ${time.replace(/\u202f/g, ' ')}`;
}
