// The calendar normaliser: appointments and connected-calendar events arrive in loose shapes (missing ends,
// date-only times, varied title keys) and leave as calendar items of one shape, merged, ordered by time and keyed
// by day. Times stay texts; they are ordered by the instant they name, since the two sources write offsets
// differently ("…-05:00" and "…Z") and their texts do not sort in time order.
import { integrationMap } from '../settings/integrations';
import type { CalendarEvent, CalendarSource, NormalisedAppointment } from './types';

type Raw = Record<string, unknown>;

const isRecord = (value: unknown): value is Raw => typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string | null => (typeof value === 'string' ? value : null);
const trimmed = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');
const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);
const idText = (value: unknown): string =>
  typeof value === 'string' ? value : typeof value === 'number' && Number.isFinite(value) ? String(value) : '';

const BARE_DATE = /^\d{4}-\d{2}-\d{2}$/;

const CONNECTED_NAMES: readonly [string, string][] = [
  ['google_calendar', 'Google Calendar'],
  ['outlook_calendar', 'Outlook'],
  ['google_business', 'GBP'],
  ['facebook', 'Facebook'],
  ['quickbooks', 'QuickBooks'],
  ['website_chat', 'Web chat'],
];

/** The connected integrations by short name, joined by " · " ("outlook" counts as Outlook); "None connected". */
export function connectedCalendarsLabel(integrations: unknown): string {
  const map = integrationMap(integrations);
  const names = CONNECTED_NAMES.filter(([id]) => map[id] === true).map(([, name]) => name);
  return names.length ? names.join(' · ') : 'None connected';
}

/** The time text when it names a time (a bare date is midnight UTC of that date); null otherwise. */
export function parseCalendarTime(value: unknown): string | null {
  const given = trimmed(value);
  if (!given) return null;
  const time = BARE_DATE.test(given) ? `${given}T00:00:00Z` : given;
  return Number.isFinite(Date.parse(time)) ? time : null;
}

/** "9:05 AM" in the user's locale (a plain space before AM/PM); "" for anything that is not a time. */
export function formatTimeLabel(value: unknown, timeZone?: string, locale?: string): string {
  const time = parseCalendarTime(value);
  if (time === null) return '';
  const label = new Intl.DateTimeFormat(locale, { hour: 'numeric', minute: '2-digit', timeZone }).format(
    new Date(Date.parse(time)),
  );
  // Newer ICU data puts a narrow no-break space before AM/PM; the dashboard's texts use a plain space.
  return label.replace(/\u202f/g, ' ');
}

/** An appointment in its kinds; null unless an object with a start time. */
export function normaliseAppointment(raw: unknown): NormalisedAppointment | null {
  if (!isRecord(raw)) return null;
  const startsAt = parseCalendarTime(raw.starts_at);
  if (startsAt === null) return null;
  const status = trimmed(raw.status).toLowerCase() || 'confirmed';
  return {
    id: idText(raw.id),
    customer_name: trimmed(raw.customer_name) || 'Customer',
    service: trimmed(raw.service) || (status === 'busy' ? 'Busy' : 'Appointment'),
    status,
    starts_at: startsAt,
    ends_at: parseCalendarTime(raw.ends_at) ?? startsAt,
    no_show_risk: finite(raw.no_show_risk) ?? 0,
    no_show_reasons: Array.isArray(raw.no_show_reasons)
      ? raw.no_show_reasons.filter((reason): reason is string => typeof reason === 'string')
      : [],
    address: text(raw.address) ?? '',
    estimated_value_cents: finite(raw.estimated_value_cents),
    customer_phone: text(raw.customer_phone),
    assigned_to_user_id: text(raw.assigned_to_user_id),
    assigned_to_name: text(raw.assigned_to_name),
    lat: finite(raw.lat),
    lng: finite(raw.lng),
    notes: text(raw.notes) ?? '',
  };
}

/** An appointment as a calendar item of the `ruvo` source; its address is also its location. */
export function appointmentToCalendarItem(appt: NormalisedAppointment): CalendarEvent {
  return {
    id: appt.id,
    title: appt.service,
    starts_at: appt.starts_at,
    ends_at: appt.ends_at,
    source: 'ruvo',
    location: appt.address,
    address: appt.address,
    customer_name: appt.customer_name,
    status: appt.status,
    no_show_risk: appt.no_show_risk,
    no_show_reasons: appt.no_show_reasons,
    estimated_value_cents: appt.estimated_value_cents,
    lat: appt.lat,
    lng: appt.lng,
    notes: appt.notes,
  };
}

/** A connected calendar's event as a calendar item; null unless an object with a start time. */
export function normaliseCalendarEvent(raw: unknown): CalendarEvent | null {
  if (!isRecord(raw)) return null;
  const startsAt = parseCalendarTime(raw.starts_at);
  if (startsAt === null) return null;
  const title = [raw.title, raw.summary, raw.subject].map(trimmed).find(Boolean) ?? 'Busy';
  const source: CalendarSource =
    raw.source === 'google_calendar' || raw.source === 'outlook_calendar' ? raw.source : 'ruvo';
  const location = text(raw.location) ?? '';
  return {
    id: idText(raw.id),
    title,
    starts_at: startsAt,
    ends_at: parseCalendarTime(raw.ends_at),
    source,
    location,
    address: location,
  };
}

/** The date ("2026-03-04") of a time in the zone (UTC by default); an unknown zone gives the text's first 10
 * characters; null for anything that is not a time. */
export function dayKey(value: unknown, timeZone = 'UTC'): string | null {
  const time = parseCalendarTime(value);
  if (time === null) return null;
  let parts: Intl.DateTimeFormatPart[];
  try {
    parts = new Intl.DateTimeFormat('en-US', {
      timeZone,
      year: 'numeric',
      month: '2-digit',
      day: '2-digit',
    }).formatToParts(new Date(Date.parse(time)));
  } catch {
    return time.slice(0, 10);
  }
  const part = (type: string) => parts.find((piece) => piece.type === type)?.value ?? '';
  return `${part('year')}-${part('month')}-${part('day')}`;
}

const instant = (item: CalendarEvent) => {
  const ms = Date.parse(item.starts_at);
  return Number.isFinite(ms) ? ms : Number.POSITIVE_INFINITY;
};

/** The items ordered by the instant they start; items starting at the same instant keep their order. */
function byStart(items: readonly CalendarEvent[]): CalendarEvent[] {
  return items
    .map((item, index) => ({ item, index, at: instant(item) }))
    .sort((a, b) => (a.at === b.at ? a.index - b.index : a.at < b.at ? -1 : 1))
    .map(({ item }) => item);
}

/** The items by day in the zone, each day in time order; items without a day are left out. */
export function groupByDay(items: readonly CalendarEvent[], timeZone?: string): Record<string, CalendarEvent[]> {
  const days: Record<string, CalendarEvent[]> = {};
  for (const item of items) {
    const key = dayKey(item.starts_at, timeZone);
    if (key !== null) (days[key] ??= []).push(item);
  }
  for (const key of Object.keys(days)) days[key] = byStart(days[key]);
  return days;
}

/** The appointments and the events as one list in time order (at the same instant, appointments first). */
export function mergeCalendar(
  appointments: readonly NormalisedAppointment[],
  events: readonly (CalendarEvent | null)[],
): CalendarEvent[] {
  const present = events.filter((event): event is CalendarEvent => event !== null);
  return byStart([...appointments.map(appointmentToCalendarItem), ...present]);
}

/** A key unique across sources. */
export const calendarItemKey = (item: Pick<CalendarEvent, 'source' | 'id'>) => `${item.source}:${item.id}`;

/** "Google", "Outlook", else "Ruvo". */
export function sourceLabel(source: unknown): string {
  if (source === 'google_calendar') return 'Google';
  if (source === 'outlook_calendar') return 'Outlook';
  return 'Ruvo';
}
