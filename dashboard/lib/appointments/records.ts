// The bookings the calendar, the map and the figures work from: the main read normalised, then narrowed by the
// status filter and the search box at once (the list asks the server instead).
import { normaliseAppointment } from '../calendar/normalise';
import type { NormalisedAppointment } from '../calendar/types';
import { isAtRisk } from './risk';
import type { Appointment } from './types';

export type StatusFilter = 'all' | 'confirmed' | 'completed' | 'cancelled' | 'at_risk';

export const STATUS_FILTERS: readonly { id: StatusFilter; label: string }[] = [
  { id: 'all', label: 'All statuses' },
  { id: 'confirmed', label: 'Confirmed' },
  { id: 'completed', label: 'Completed' },
  { id: 'cancelled', label: 'Cancelled' },
  { id: 'at_risk', label: 'At risk of no-show' },
];

export const statusFilterOf = (value: unknown): StatusFilter =>
  STATUS_FILTERS.find((entry) => entry.id === value)?.id ?? 'all';

const startMs = (record: NormalisedAppointment) => Date.parse(record.starts_at);

/** The records of a reply with a readable start, in time order (records starting together keep their order). */
export function normaliseAll(list: readonly Appointment[] | undefined): NormalisedAppointment[] {
  const records: NormalisedAppointment[] = [];
  for (const raw of Array.isArray(list) ? list : []) {
    const record = normaliseAppointment(raw);
    if (record) records.push(record);
  }
  return records
    .map((record, index) => ({ record, index, at: startMs(record) }))
    .sort((a, b) => (a.at === b.at ? a.index - b.index : a.at - b.at))
    .map(({ record }) => record);
}

/** The texts the search box looks through, joined by blanks, lower case. */
export const searchHaystack = (record: NormalisedAppointment) =>
  [
    record.customer_name,
    record.customer_phone ?? '',
    record.service,
    record.address,
    record.notes,
    record.assigned_to_name ?? '',
  ]
    .join(' ')
    .toLowerCase();

export function matchesStatus(record: NormalisedAppointment, status: StatusFilter): boolean {
  if (status === 'all') return true;
  if (status === 'at_risk') return isAtRisk(record.no_show_risk);
  return record.status.toLowerCase() === status;
}

/** The calendar and map records: in time order, of the status, holding the trimmed search text anywhere. */
export function filterRecords(
  records: readonly NormalisedAppointment[],
  status: StatusFilter,
  search: string,
): NormalisedAppointment[] {
  const needle = search.trim().toLowerCase();
  return records.filter(
    (record) => matchesStatus(record, status) && (needle === '' || searchHaystack(record).includes(needle)),
  );
}

export interface BookingFigures {
  onTheBooks: number;
  /** Whole dollars. */
  estimatedRevenue: number;
  mayNotShow: number;
}

const HOUR_MS = 3_600_000;

/** Over every record (no filter) that starts no earlier than an hour ago. */
export function bookingFigures(records: readonly NormalisedAppointment[], nowMs: number): BookingFigures {
  const ahead = records.filter((record) => startMs(record) >= nowMs - HOUR_MS);
  const cents = ahead.reduce((sum, record) => sum + (record.estimated_value_cents ?? 0), 0);
  return {
    onTheBooks: ahead.length,
    estimatedRevenue: Math.round(cents / 100),
    mayNotShow: ahead.filter((record) => isAtRisk(record.no_show_risk)).length,
  };
}
