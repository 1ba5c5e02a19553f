// The two example events a workspace without connected calendars is shown, so the calendar screens show what a
// Google or Outlook event looks like beside the workspace's own bookings.

export interface ExampleCalendarEvent {
  id: string;
  title: string;
  starts_at: string;
  ends_at: string;
  source: 'google_calendar' | 'outlook_calendar';
  location: string;
}

const MINUTE_MS = 60_000;

/** `now`'s local date moved by `days`, at the given local hour. */
function localTime(now: Date, days: number, hour: number): Date {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days, hour, 0, 0, 0);
}

function event(
  id: string,
  title: string,
  start: Date,
  minutes: number,
  source: ExampleCalendarEvent['source'],
  location: string,
): ExampleCalendarEvent {
  return {
    id,
    title,
    starts_at: start.toISOString(),
    ends_at: new Date(start.getTime() + minutes * MINUTE_MS).toISOString(),
    source,
    location,
  };
}

/** A team huddle today at 09:00 and a supplier visit tomorrow at 14:00, local time. */
export function exampleCalendarEvents(now: Date): ExampleCalendarEvent[] {
  return [
    event(
      'example-gcal-1',
      'Example — Google team huddle',
      localTime(now, 0, 9),
      30,
      'google_calendar',
      'Example shop',
    ),
    event(
      'example-outlook-1',
      'Example — Outlook supplier visit',
      localTime(now, 1, 14),
      60,
      'outlook_calendar',
      'Example yard',
    ),
  ];
}
