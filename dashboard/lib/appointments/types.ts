// The records the appointment screens read, as the API service sends them. Every field may be missing or of
// another kind; the screens read them through the rules in this folder.

/** One booking of the list reply (GET /v1/dashboard/appointments). */
export interface Appointment {
  id: string;
  customer_name?: string | null;
  customer_phone?: string | null;
  service?: string | null;
  address?: string | null;
  notes?: string | null;
  status?: string | null;
  starts_at?: string | null;
  ends_at?: string | null;
  no_show_risk?: number | null;
  no_show_reasons?: unknown;
  no_show_prevention_status?: string | null;
  no_show_prevention_actions?: unknown;
  deposit_status?: string | null;
  estimated_value_cents?: number | null;
  assigned_to_user_id?: string | null;
  assigned_to_name?: string | null;
  lat?: number | null;
  lng?: number | null;
}

export interface AppointmentList {
  appointments?: Appointment[];
  total?: number;
}

/** GET /v1/dashboard/calendar-events: the connected calendars' zone and events. */
export interface CalendarEventsReply {
  timezone?: string | null;
  events?: unknown[];
}

export interface RouteStop {
  id: string;
  label?: string | null;
}

/** GET /v1/dashboard/routes/optimize: the server's order of a day's stops. */
export interface DayRoute {
  ordered?: RouteStop[];
  unrouted?: RouteStop[];
  total_drive_minutes?: number | null;
  total_km?: number | null;
}

export interface WorkspaceLocation {
  id: string;
  name?: string | null;
}

export interface LocationList {
  locations?: WorkspaceLocation[];
}
