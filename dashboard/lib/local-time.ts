// Times written for the owner in the system's zone, US English: "Mar 4, 2025, 3:05 PM" and "Mar 4, 2025".

const DASH = '—';

const parse = (value: unknown): Date | null => {
  if (typeof value !== 'string' && typeof value !== 'number') return null;
  if (value === '') return null;
  const date = new Date(value);
  return Number.isFinite(date.getTime()) ? date : null;
};

// Newer ICU data puts a narrow no-break space before AM/PM; the dashboard's texts use a plain space.
const plain = (text: string) => text.replace(/[\u202f\u00a0]/g, ' ');

/** Date and time; "—" for nothing or an unreadable time. */
export function localDateTime(value: unknown, timeZone?: string): string {
  const date = parse(value);
  if (!date) return DASH;
  return plain(
    date.toLocaleString('en-US', {
      month: 'short',
      day: 'numeric',
      year: 'numeric',
      hour: 'numeric',
      minute: '2-digit',
      timeZone,
    }),
  );
}

/** The date alone ("Mar 4, 2025"); an unreadable text comes back unchanged, nothing as "—". */
export function localDate(value: unknown, timeZone?: string): string {
  const date = parse(value);
  if (!date) return typeof value === 'string' && value !== '' ? value : DASH;
  return date.toLocaleDateString('en-US', { month: 'short', day: 'numeric', year: 'numeric', timeZone });
}
