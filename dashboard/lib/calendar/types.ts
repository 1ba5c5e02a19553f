// The shapes the calendar screens work with: the workspace's own appointments and the events of connected
// calendars, both made into one kind of calendar item.

export type CalendarSource = 'google_calendar' | 'outlook_calendar' | 'ruvo';

/** An appointment of the workspace's own, every field in its kind. */
export interface NormalisedAppointment {
  id: string;
  customer_name: string;
  service: string;
  status: string;
  starts_at: string;
  ends_at: string;
  no_show_risk: number;
  no_show_reasons: string[];
  address: string;
  estimated_value_cents: number | null;
  customer_phone: string | null;
  assigned_to_user_id: string | null;
  assigned_to_name: string | null;
  /** Where the job is, for the map: a finite number or null (0 is a position). */
  lat: number | null;
  lng: number | null;
  notes: string;
}

/** One item of the merged calendar. */
export interface CalendarEvent {
  id: string;
  title: string;
  starts_at: string;
  ends_at: string | null;
  source: CalendarSource;
  location: string;
  address: string;
  customer_name?: string;
  status?: string;
  no_show_risk?: number;
  no_show_reasons?: string[];
  estimated_value_cents?: number | null;
  lat?: number | null;
  lng?: number | null;
  notes?: string;
}
