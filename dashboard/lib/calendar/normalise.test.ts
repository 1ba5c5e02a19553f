import { describe, expect, it } from 'vitest';
import {
  appointmentToCalendarItem,
  calendarItemKey,
  connectedCalendarsLabel,
  dayKey,
  formatTimeLabel,
  groupByDay,
  mergeCalendar,
  normaliseAppointment,
  normaliseCalendarEvent,
  parseCalendarTime,
  sourceLabel,
} from './normalise';
import type { CalendarEvent, NormalisedAppointment } from './types';

const appt = (raw: Record<string, unknown>) => normaliseAppointment({ starts_at: '2026-03-04T15:00:00Z', ...raw })!;
const event = (raw: Record<string, unknown>) => normaliseCalendarEvent({ starts_at: '2026-03-04T15:00:00Z', ...raw })!;

describe('connected calendars label', () => {
  it.each([
    [{ outlook: true, facebook: true }, 'Outlook · Facebook'],
    [{ website_chat: true, google_calendar: true, quickbooks: true }, 'Google Calendar · QuickBooks · Web chat'],
    [{ outlook_calendar: true, google_business: true }, 'Outlook · GBP'],
    [{ google_calendar: 'yes', facebook: false }, 'None connected'],
    [{}, 'None connected'],
    [null, 'None connected'],
    [undefined, 'None connected'],
  ])('%j reads %j', (integrations, label) => expect(connectedCalendarsLabel(integrations)).toBe(label));
});

describe('calendar times', () => {
  it.each([
    ['2026-03-04T09:30:00-05:00', '2026-03-04T09:30:00-05:00'],
    ['2026-03-04', '2026-03-04T00:00:00Z'],
    [' 2026-03-04 ', '2026-03-04T00:00:00Z'],
    ['', null],
    ['   ', null],
    ['tomorrow', null],
    ['2026-13-45', null],
    [1_700_000_000_000, null],
    [null, null],
  ])('%j parses as %j', (value, time) => expect(parseCalendarTime(value)).toBe(time));

  it.each([
    ['2026-03-04T14:05:00Z', 'UTC', '2:05 PM'],
    ['2026-03-04T09:00:00Z', 'America/Chicago', '3:00 AM'],
    ['2026-03-04', 'UTC', '12:00 AM'],
    ['not a time', 'UTC', ''],
    [undefined, 'UTC', ''],
  ])('%j in %s is labelled %j, with a plain space', (value, zone, label) =>
    expect(formatTimeLabel(value, zone, 'en-US')).toBe(label),
  );

  it.each([
    ['2026-03-04T02:00:00Z', 'UTC', '2026-03-04'],
    ['2026-03-04T02:00:00Z', 'America/Chicago', '2026-03-03'],
    ['2026-03-04', 'America/Chicago', '2026-03-03'],
    ['2026-03-04T23:30:00-05:00', 'UTC', '2026-03-05'],
    ['2026-03-04T23:30:00-05:00', 'Not/AZone', '2026-03-04'],
    ['garbage', 'UTC', null],
  ])('%j falls on the day of %s: %j', (value, zone, key) => expect(dayKey(value, zone)).toBe(key));

  it('uses UTC when no zone is named', () => expect(dayKey('2026-03-04T23:30:00-05:00')).toBe('2026-03-05'));
});

describe('appointments', () => {
  it('fills every field with its kind or default', () => {
    expect(normaliseAppointment({ starts_at: '2026-03-04' })).toEqual({
      id: '',
      customer_name: 'Customer',
      service: 'Appointment',
      status: 'confirmed',
      starts_at: '2026-03-04T00:00:00Z',
      ends_at: '2026-03-04T00:00:00Z',
      no_show_risk: 0,
      no_show_reasons: [],
      address: '',
      estimated_value_cents: null,
      customer_phone: null,
      assigned_to_user_id: null,
      assigned_to_name: null,
      lat: null,
      lng: null,
      notes: '',
    } satisfies NormalisedAppointment);
  });

  it('keeps what comes in its kind, trimmed', () => {
    const a = appt({
      id: 7,
      customer_name: '  Ada ',
      service: ' Drain ',
      status: ' Pending ',
      ends_at: '2026-03-04T16:00:00Z',
      no_show_risk: 0.4,
      no_show_reasons: ['late twice', 3, null, 'new'],
      address: '1 Main St',
      estimated_value_cents: 12_500,
      customer_phone: '+15550100',
      assigned_to_user_id: 'u2',
      assigned_to_name: 'Bea',
      lat: 0,
      lng: -87.6,
      notes: 'Gate code 42',
    });
    expect(a).toMatchObject({
      id: '7',
      customer_name: 'Ada',
      service: 'Drain',
      status: 'pending',
      ends_at: '2026-03-04T16:00:00Z',
      no_show_risk: 0.4,
      no_show_reasons: ['late twice', 'new'],
      estimated_value_cents: 12_500,
      lat: 0,
      lng: -87.6,
      notes: 'Gate code 42',
    });
  });

  it.each([
    [{ lat: '41.8', lng: Number.NaN, notes: 42, no_show_risk: Infinity, estimated_value_cents: '10' }],
    [{ lat: null, lng: undefined, notes: null, no_show_risk: '0.9', estimated_value_cents: null }],
  ])('drops values of the wrong kind: %j', (raw) =>
    expect(appt(raw)).toMatchObject({ lat: null, lng: null, notes: '', no_show_risk: 0, estimated_value_cents: null }),
  );

  it('reads a busy block with blanks around its status and no service as "Busy"', () =>
    expect(appt({ status: '  Busy ', service: ' ' })).toMatchObject({ status: 'busy', service: 'Busy' }));

  it.each([[null], ['text'], [[{ starts_at: '2026-03-04' }]], [{}], [{ starts_at: 'soon' }]])('refuses %j', (raw) =>
    expect(normaliseAppointment(raw)).toBeNull(),
  );

  it('becomes a calendar item of the ruvo source', () => {
    const item = appointmentToCalendarItem(
      appt({ id: 'a1', service: 'Drain', address: '1 Main St', lat: 41.8, lng: -87.6 }),
    );
    expect(item).toMatchObject({
      id: 'a1',
      title: 'Drain',
      source: 'ruvo',
      address: '1 Main St',
      customer_name: 'Customer',
      status: 'confirmed',
      lat: 41.8,
      lng: -87.6,
    });
    expect(calendarItemKey(item)).toBe('ruvo:a1');
  });
});

describe('connected calendar events', () => {
  it.each([
    [{ title: ' Huddle ', summary: 'x' }, 'Huddle'],
    [{ summary: 'Standup' }, 'Standup'],
    [{ subject: 'Supplier visit' }, 'Supplier visit'],
    [{ title: '  ', subject: 'Supplier visit' }, 'Supplier visit'],
    [{}, 'Busy'],
    [{ title: 5 }, 'Busy'],
  ])('%j is titled %j', (raw, title) => expect(event(raw).title).toBe(title));

  it.each([
    ['google_calendar', 'google_calendar', 'Google'],
    ['outlook_calendar', 'outlook_calendar', 'Outlook'],
    ['outlook', 'ruvo', 'Ruvo'],
    [undefined, 'ruvo', 'Ruvo'],
  ])('source %j becomes %j, labelled %j', (source, kept, label) => {
    expect(event({ source }).source).toBe(kept);
    expect(sourceLabel(kept)).toBe(label);
  });

  it('starts a bare date at midnight UTC, which west of UTC is the day before', () => {
    const e = event({ starts_at: '2026-03-04', id: 12, location: 'Yard', ends_at: 'later' });
    expect(e).toMatchObject({
      id: '12',
      starts_at: '2026-03-04T00:00:00Z',
      ends_at: null,
      location: 'Yard',
      address: 'Yard',
    });
    expect(dayKey(e.starts_at, 'America/Denver')).toBe('2026-03-03');
  });

  it.each([[null], [{ title: 'x' }], [{ starts_at: '' }]])('refuses %j', (raw) =>
    expect(normaliseCalendarEvent(raw)).toBeNull(),
  );
});

describe('merging and grouping', () => {
  const booking = appt({ id: 'b1', starts_at: '2026-03-04T15:00:00Z' });
  // 09:30 in Chicago is 14:30 UTC: before the booking, though its text sorts after it.
  const early = event({ id: 'e1', source: 'google_calendar', starts_at: '2026-03-04T09:30:00-05:00' });
  const same = event({ id: 'e2', source: 'outlook_calendar', starts_at: '2026-03-04T10:00:00-05:00' });
  const late = event({ id: 'e3', starts_at: '2026-03-04T16:00:00Z' });

  const keys = (items: readonly CalendarEvent[]) => items.map(calendarItemKey);

  it('orders by the instant a text names, whatever its offset; ties keep appointments first', () => {
    expect(keys(mergeCalendar([booking], [late, null, same, early]))).toEqual([
      'google_calendar:e1',
      'ruvo:b1',
      'outlook_calendar:e2',
      'ruvo:e3',
    ]);
  });

  it('keeps items of one instant in their input order', () => {
    const a = event({ id: 'x', starts_at: '2026-03-04T15:00:00Z' });
    const b = event({ id: 'y', starts_at: '2026-03-04T10:00:00-05:00' });
    expect(keys(mergeCalendar([], [b, a]))).toEqual(['ruvo:y', 'ruvo:x']);
  });

  it('groups by the day in the zone, each day in time order', () => {
    const midnight = event({ id: 'm', starts_at: '2026-03-05T03:00:00Z' });
    const merged = mergeCalendar([booking], [midnight, late, early]);
    const days = groupByDay(merged, 'America/Chicago');
    expect(Object.keys(days).sort()).toEqual(['2026-03-04']);
    expect(keys(days['2026-03-04'])).toEqual(['google_calendar:e1', 'ruvo:b1', 'ruvo:e3', 'ruvo:m']);
    expect(Object.keys(groupByDay(merged)).sort()).toEqual(['2026-03-04', '2026-03-05']);
  });

  it('drops items without a day', () => {
    const broken = { ...late, starts_at: 'never' };
    expect(groupByDay([broken, late], 'UTC')).toEqual({ '2026-03-04': [late] });
  });
});
