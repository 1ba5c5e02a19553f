// Calendar dates as "YYYY-MM-DD" texts. A date text names a day without a zone, so grids, headings and moves
// between days are reckoned on the texts (through UTC arithmetic) and never shift with the viewer's own zone;
// only turning an instant into a date asks which zone.

/** True when the zone name is one the platform knows. */
export function isKnownZone(zone: unknown): zone is string {
  if (typeof zone !== 'string' || zone.trim() === '') return false;
  try {
    new Intl.DateTimeFormat('en-US', { timeZone: zone });
    return true;
  } catch {
    return false;
  }
}

/** The date of an instant in the zone; in the viewer's own zone when none is given. */
export function dateInZone(ms: number, zone?: string): string {
  const parts = new Intl.DateTimeFormat('en-US', {
    timeZone: zone,
    year: 'numeric',
    month: '2-digit',
    day: '2-digit',
  }).formatToParts(new Date(ms));
  const part = (type: string) => parts.find((piece) => piece.type === type)?.value ?? '';
  return `${part('year')}-${part('month')}-${part('day')}`;
}

const pad = (value: number, width = 2) => String(value).padStart(width, '0');

function fromUtc(ms: number): string {
  const date = new Date(ms);
  return `${pad(date.getUTCFullYear(), 4)}-${pad(date.getUTCMonth() + 1)}-${pad(date.getUTCDate())}`;
}

/** Midnight UTC of the date, as a time value to do arithmetic on. */
export function utcMs(date: string): number {
  const [year, month, day] = date.split('-').map(Number);
  return Date.UTC(year, month - 1, day);
}

export const addDays = (date: string, days: number) => fromUtc(utcMs(date) + days * 86_400_000);

/** The same day of the month `months` away, kept within that month ("2025-01-31" + 1 → "2025-02-28"). */
export function addMonths(date: string, months: number): string {
  const [year, month, day] = date.split('-').map(Number);
  const first = new Date(Date.UTC(year, month - 1 + months, 1));
  const last = new Date(Date.UTC(first.getUTCFullYear(), first.getUTCMonth() + 1, 0)).getUTCDate();
  return fromUtc(Date.UTC(first.getUTCFullYear(), first.getUTCMonth(), Math.min(day, last)));
}

/** 0 for Monday … 6 for Sunday. */
export const mondayIndex = (date: string) => (new Date(utcMs(date)).getUTCDay() + 6) % 7;

export const mondayOf = (date: string) => addDays(date, -mondayIndex(date));

export const firstOfMonth = (date: string) => `${date.slice(0, 7)}-01`;

export function lastOfMonth(date: string): string {
  const [year, month] = date.split('-').map(Number);
  return fromUtc(Date.UTC(year, month, 0));
}

export const sameMonth = (a: string, b: string) => a.slice(0, 7) === b.slice(0, 7);

/** The date formatted in English as a calendar date (the options' fields only), whatever the viewer's zone. */
export function formatDate(date: string, options: Intl.DateTimeFormatOptions): string {
  return new Intl.DateTimeFormat('en-US', { ...options, timeZone: 'UTC' }).format(new Date(utcMs(date)));
}

/** "Mar 3". */
export const shortDate = (date: string) => formatDate(date, { month: 'short', day: 'numeric' });
