// Appointments and the calendar: the workspace's bookings, and example events in place of connected calendars.

import { DASHBOARD_API as D } from '../../api/paths';
import { exampleCalendarEvents } from '../../calendar/example-events';
import type { BackendArea, BackendContext } from '../context';
import { documentList } from '../document';
import { asObject, isFiniteNumber, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';
import { HOUR_MS } from '../time';

const DEFAULT_PAGE = 50;

const hasPosition = (appointment: JsonObject) => appointment.lat != null && appointment.lng != null;
const needsPosition = (appointment: JsonObject) =>
  trimmedText(appointment.address) !== null && !hasPosition(appointment);

/** Stable, by the `starts_at` texts (ISO-8601 texts of one form sort by time). */
export function sortByStart(appointments: JsonObject[]): JsonObject[] {
  const key = (appointment: JsonObject) => String(appointment.starts_at ?? '');
  return [...appointments].sort((a, b) => (key(a) < key(b) ? -1 : key(a) > key(b) ? 1 : 0));
}

export function calendarEvents(context: BackendContext) {
  return {
    timezone: context.workspaceTimezone(),
    events: exampleCalendarEvents(new Date(context.times.nowMs())),
  };
}

/** Answers with the appointments as they are and looks up missing positions behind the reply. */
export function listAppointments(context: BackendContext) {
  const appointments = documentList(context.documents.loadDocument(), 'appointments');
  const reply = {
    appointments,
    total: appointments.length,
    limit: appointments.length > 0 ? appointments.length : DEFAULT_PAGE,
    offset: 0,
  };
  const missing = appointments.filter(needsPosition);
  if (missing.length > 0) context.geocoding.geocodeAppointments(missing);
  return reply;
}

/** One hour after a start that is a time; otherwise there is no end to give. */
function oneHourAfter(startsAt: string): string | null {
  const start = Date.parse(startsAt);
  return Number.isFinite(start) ? new Date(start + HOUR_MS).toISOString() : null;
}

export function createAppointment(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const doc = context.documents.loadDocument();
  const text = (key: string) => (typeof body[key] === 'string' ? (body[key] as string) : null);
  const startsAt = text('starts_at') ?? context.times.hoursFromNow(24);
  const address = text('address');
  const cached = address === null ? null : context.geocoding.cachedPosition(address);
  const coordinate = (key: 'lat' | 'lng') => cached?.[key] ?? (isFiniteNumber(body[key]) ? body[key] : null);
  const appointment: JsonObject = {
    id: typeof body.id === 'string' && body.id !== '' ? body.id : context.ids.appointmentId(),
    client_id: doc.client_id,
    customer_id: text('customer_id'),
    customer_name: trimmedText(body.customer_name) ?? 'New appointment',
    customer_phone: text('customer_phone'),
    starts_at: startsAt,
    // Without an end the booking lasts an hour from its own start, wherever that lies.
    ends_at: text('ends_at') ?? oneHourAfter(startsAt),
    service: trimmedText(body.service) ?? 'Appointment',
    status: text('status') ?? 'confirmed',
    notes: text('notes') ?? '',
    estimated_value_cents: isFiniteNumber(body.estimated_value_cents) ? body.estimated_value_cents : null,
    no_show_risk: isFiniteNumber(body.no_show_risk) ? body.no_show_risk : 0,
    no_show_reasons: Array.isArray(body.no_show_reasons) ? body.no_show_reasons : [],
    address,
    lat: coordinate('lat'),
    lng: coordinate('lng'),
    assigned_to_user_id: text('assigned_to_user_id'),
    assigned_to_name: text('assigned_to_name'),
  };
  context.documents.patchDocument('appointments', sortByStart([...documentList(doc, 'appointments'), appointment]));
  if (needsPosition(appointment)) context.geocoding.geocodeAppointments([appointment]);
  return appointment;
}

export const appointmentRoutes: BackendArea = {
  calendar: [route('GET', `${D}/calendar-events`, calendarEvents), route('GET', `${D}/appointments`, listAppointments)],
  'create-work': [route('POST', `${D}/appointments`, createAppointment)],
};
