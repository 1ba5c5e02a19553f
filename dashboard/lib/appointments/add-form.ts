// The add dialog's rules: its defaults, what it refuses, and the body it sends.
import { addDays, dateInZone } from './dates';

export interface AddForm {
  customer: string;
  phone: string;
  email: string;
  service: string;
  address: string;
  /** The chosen suggestion's position; null once the address is typed over. */
  lat: number | null;
  lng: number | null;
  /** "YYYY-MM-DD". */
  date: string;
  /** "HH:MM". */
  time: string;
  assignedTo: string | null;
  /** "" for the default shop. */
  locationId: string;
  /** Dollars as typed. */
  value: string;
}

export const DEFAULT_TIME = '10:00';

/** Tomorrow's date where the viewer is (the zone is for tests; the viewer's own by default). */
export const defaultAddDate = (nowMs: number, zone?: string) => addDays(dateInZone(nowMs, zone), 1);

export function emptyAddForm(nowMs: number): AddForm {
  return {
    customer: '',
    phone: '',
    email: '',
    service: '',
    address: '',
    lat: null,
    lng: null,
    date: defaultAddDate(nowMs),
    time: DEFAULT_TIME,
    assignedTo: null,
    locationId: '',
    value: '',
  };
}

/** Dollars as typed to whole cents ("19.99" → 1999); null when blank or not a number. */
export function valueCents(value: string): number | null {
  if (value.trim() === '') return null;
  const dollars = Number(value);
  return Number.isFinite(dollars) ? Math.round(dollars * 100) : null;
}

/** The date and time read as the viewer's local time; null when they name no time. */
export function localStart(date: string, time: string): Date | null {
  if (!/^\d{4}-\d{2}-\d{2}$/.test(date) || !/^\d{2}:\d{2}$/.test(time)) return null;
  const start = new Date(`${date}T${time}:00`);
  return Number.isFinite(start.getTime()) ? start : null;
}

export const REQUIRED_TEXT = 'Customer name and service are required.';
export const BAD_TIME_TEXT = 'Pick a valid date and time.';
export const ADD_FAILED_TEXT = "Couldn't add the appointment.  Try again.";

/** What stops the form from being sent, or null. */
export function addFormError(form: AddForm): string | null {
  if (form.customer.trim() === '' || form.service.trim() === '') return REQUIRED_TEXT;
  if (localStart(form.date, form.time) === null) return BAD_TIME_TEXT;
  return null;
}

const orNull = (text: string) => (text.trim() === '' ? null : text.trim());

/** The create body; call only once `addFormError` is null. */
export function addBody(form: AddForm) {
  return {
    customer_name: form.customer.trim(),
    customer_phone: orNull(form.phone),
    customer_email: orNull(form.email),
    service: form.service.trim(),
    address: orNull(form.address),
    lat: form.lat,
    lng: form.lng,
    starts_at: localStart(form.date, form.time)?.toISOString() ?? null,
    estimated_value_cents: valueCents(form.value),
    assigned_to_user_id: form.assignedTo,
    location_id: form.locationId === '' ? null : form.locationId,
  };
}

/** The success toast's line. */
export const bookedText = (form: AddForm) =>
  `${form.customer.trim()} · ${form.date} ${form.time}. Owner alerts fire if phone/email are set in Settings.`;
