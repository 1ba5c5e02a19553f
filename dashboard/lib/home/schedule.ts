// What the home screen shows of the appointment list: today's bookings and the week's estimated value.
import { normaliseAppointment } from '../calendar/normalise';
import type { NormalisedAppointment } from '../calendar/types';

const MINUTE_MS = 60_000;
const HOUR_MS = 60 * MINUTE_MS;
const DAY_MS = 24 * HOUR_MS;

/** How far back and ahead "Today on the books" looks, and how many it lists. */
export const TODAY_FROM_MS = 30 * MINUTE_MS;
export const TODAY_TO_MS = 24 * HOUR_MS;
export const TODAY_LIMIT = 5;
/** A no-show risk from which a booking is tagged "may not show". */
export const NO_SHOW_TAG_RISK = 0.5;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The list's appointments, normalised; those without a start are dropped. */
export function readAppointments(reply: unknown): NormalisedAppointment[] {
  const list = isRecord(reply) && Array.isArray(reply.appointments) ? reply.appointments : [];
  return list.map(normaliseAppointment).filter((entry): entry is NormalisedAppointment => entry !== null);
}

const startOf = (appointment: NormalisedAppointment) => Date.parse(appointment.starts_at);

/** Bookings starting from 30 minutes ago to 24 hours ahead, earliest first, the first five. */
export function todayOnTheBooks(appointments: readonly NormalisedAppointment[], now: number): NormalisedAppointment[] {
  return appointments
    .filter((entry) => {
      const start = startOf(entry);
      return start >= now - TODAY_FROM_MS && start <= now + TODAY_TO_MS;
    })
    .sort((a, b) => startOf(a) - startOf(b))
    .slice(0, TODAY_LIMIT);
}

export const mayNotShow = (appointment: NormalisedAppointment) => appointment.no_show_risk >= NO_SHOW_TAG_RISK;

/** Whole dollars of the estimated values of bookings from 7 days ago to 1 day ahead (a missing value counts 0). */
export function lastSevenDaysDollars(appointments: readonly NormalisedAppointment[], now: number): number {
  const cents = appointments
    .filter((entry) => {
      const start = startOf(entry);
      return start >= now - 7 * DAY_MS && start <= now + DAY_MS;
    })
    .reduce((sum, entry) => sum + (entry.estimated_value_cents ?? 0), 0);
  return Math.round(cents / 100);
}
