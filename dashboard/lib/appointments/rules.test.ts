import { describe, expect, it } from 'vitest';
import { mergeCalendar, normaliseCalendarEvent } from '../calendar/normalise';
import type { CalendarEvent } from '../calendar/types';
import { addBody, addFormError, defaultAddDate, emptyAddForm, valueCents, type AddForm } from './add-form';
import {
  calendarHeading,
  cellItems,
  cellTitle,
  dayListHeading,
  gridDays,
  itemsByDate,
  itemTone,
  moveAnchor,
  todayIn,
} from './calendar';
import { routeDay, routeView } from './day-route';
import { groupRowsByDay, statusChip, cancelledText } from './list';
import { calendarEventsPath, dayRoutePath, exportFilters, listReadPath, mainReadPath } from './paths';
import { bookingFigures, filterRecords, normaliseAll } from './records';
import { isAtRisk, riskBadge, riskReasons } from './risk';
import { calendarZone, workspaceZone } from './zones';

describe('no-show risk', () => {
  it.each([
    [0.39, null, false, false, 'Unconfirmed'],
    [0.4, 'May not show · 40%', true, false, 'Unconfirmed'],
    [0.45, 'May not show · 45%', true, false, 'Unconfirmed'],
    [0.5, 'May not show · 50%', true, true, 'May not show'],
    [0.7, 'Likely to no-show · 70%', true, true, 'May not show'],
  ])('at %f: badge %s, at risk %s, warn tone %s, chip %s', (risk, badge, atRisk, warn, chip) => {
    expect(riskBadge(risk)?.text ?? null).toBe(badge);
    expect(isAtRisk(risk)).toBe(atRisk);
    const item = { id: 'a', source: 'ruvo', no_show_risk: risk } as CalendarEvent;
    expect(itemTone(item)).toBe(warn ? 'warn' : 'ruvo');
    expect(statusChip({ id: 'a', status: 'pending', no_show_risk: risk }).label).toBe(chip);
  });

  it('gives the badge its tone and accessible name', () => {
    expect(riskBadge(0.45)).toMatchObject({ tone: 'amber', accessibleName: 'May not show — tap to see why' });
    expect(riskBadge(0.7)).toMatchObject({ tone: 'red', accessibleName: 'Likely to no-show — tap to see why' });
  });

  it('shows the prevention actions in place of the reasons only in a flagged list row', () => {
    const row = {
      no_show_reasons: ['Booked late at night'],
      no_show_prevention_status: 'flagged',
      no_show_prevention_actions: ['Send a confirm text'],
    };
    expect(riskReasons(row, true)).toEqual(['Send a confirm text']);
    expect(riskReasons(row)).toEqual(['Booked late at night']);
    expect(riskReasons({ ...row, no_show_prevention_actions: [] }, true)).toEqual(['Booked late at night']);
  });
});

describe('the calendar grid', () => {
  const dates = (anchor: string, mode: 'month' | 'week') => gridDays(anchor, mode).map((day) => day.date);

  it.each([
    // June 2025 begins on a Sunday: the grid opens on the Monday before.
    ['2025-06-15', 'month', '2025-05-26', '2025-07-06', 42],
    // February of a leap year: Saturday 1st to Saturday 29th.
    ['2024-02-10', 'month', '2024-01-29', '2024-03-03', 35],
    ['2025-03-05', 'week', '2025-03-03', '2025-03-09', 7],
    ['2025-03-09', 'week', '2025-03-03', '2025-03-09', 7],
  ] as const)('%s in %s mode runs from %s to %s (%i days)', (anchor, mode, first, last, length) => {
    const days = dates(anchor, mode);
    expect([days[0], days.at(-1), days.length]).toEqual([first, last, length]);
  });

  it('dims the days outside the anchor month', () => {
    const days = gridDays('2024-02-10', 'month');
    expect(days.filter((day) => day.dimmed).map((day) => day.date)).toEqual([
      '2024-01-29',
      '2024-01-30',
      '2024-01-31',
      '2024-03-01',
      '2024-03-02',
      '2024-03-03',
    ]);
    expect(days.find((day) => day.date === '2024-02-29')).toEqual({ date: '2024-02-29', day: 29, dimmed: false });
  });

  it.each([
    ['2025-03-12', 'month', 'March 2025'],
    ['2025-03-05', 'week', 'Mar 3 – Mar 9, 2025'],
    ['2025-12-31', 'week', 'Dec 29 – Jan 4, 2026'],
  ] as const)('heads %s in %s mode "%s"', (anchor, mode, heading) => {
    expect(calendarHeading(anchor, mode)).toBe(heading);
  });

  it('moves by a month within the month’s length and by a week', () => {
    expect(moveAnchor('2025-01-31', 'month', 1)).toBe('2025-02-28');
    expect(moveAnchor('2025-03-31', 'month', -1)).toBe('2025-02-28');
    expect(moveAnchor('2025-12-29', 'week', 1)).toBe('2026-01-05');
  });

  it.each([
    [18, 'Tankless heater ma', 'Tankless heater ma'],
    [19, 'Tankless heater mai', 'Tankless heater m…'],
  ])('a title of %i characters reads as %s', (length, title, shown) => {
    expect(title).toHaveLength(length);
    expect(cellTitle(title)).toBe(shown);
  });

  it('shows three items and "+2 more" in month mode, all five in week mode', () => {
    const five = Array.from({ length: 5 }, (_, i) => ({ id: String(i) }) as CalendarEvent);
    expect([cellItems(five, 'month').shown.length, cellItems(five, 'month').more]).toEqual([3, 2]);
    expect([cellItems(five, 'week').shown.length, cellItems(five, 'week').more]).toEqual([5, 0]);
  });

  it('puts an item at 23:30 in Chicago on its Chicago date, whoever looks', () => {
    // 23:30 on March 4 in Chicago is 06:30 on March 5 in Berlin.
    const item = normaliseCalendarEvent({ id: 'e', starts_at: '2025-03-04T23:30:00-06:00' })!;
    const byDate = itemsByDate([item], 'America/Chicago');
    expect(Object.keys(byDate)).toEqual(['2025-03-04']);
    expect(todayIn('America/Chicago', Date.parse('2025-03-05T05:30:00Z'))).toBe('2025-03-04');
    expect(todayIn('Europe/Berlin', Date.parse('2025-03-05T05:30:00Z'))).toBe('2025-03-05');
    expect(dayListHeading('2025-03-04')).toBe('Tuesday · Mar 4');
  });

  it('takes the calendar zone from the events, then the settings, then the client, then UTC', () => {
    const settings = { settings: { timezone: 'America/Denver' }, client: { timezone: 'America/Chicago' } };
    expect(calendarZone('Europe/Berlin', settings)).toBe('Europe/Berlin');
    expect(calendarZone(null, settings)).toBe('America/Denver');
    expect(calendarZone('Not/AZone', { client: { timezone: 'America/Chicago' } })).toBe('America/Chicago');
    expect(calendarZone(undefined, undefined)).toBe('UTC');
    expect(workspaceZone(undefined)).toBeUndefined();
  });
});

describe('the add dialog', () => {
  const form = (changes: Partial<AddForm>): AddForm => ({
    ...emptyAddForm(Date.parse('2025-03-05T02:00:00Z')),
    customer: ' Ann Lee ',
    service: ' Drain cleaning ',
    date: '2025-03-06',
    ...changes,
  });

  it('defaults to tomorrow’s local date, also in the evening west of UTC', () => {
    // 20:00 on March 4 in Chicago is already March 5 in UTC.
    expect(defaultAddDate(Date.parse('2025-03-05T02:00:00Z'), 'America/Chicago')).toBe('2025-03-05');
    expect(defaultAddDate(Date.parse('2025-02-28T12:00:00Z'), 'UTC')).toBe('2025-03-01');
  });

  it.each([
    ['19.99', 1999],
    ['', null],
    ['  ', null],
    ['425', 42_500],
    ['abc', null],
  ])('takes the value %j as %j cents', (value, cents) => {
    expect(valueCents(value)).toBe(cents);
  });

  it.each([
    [{ customer: '  ' }, 'Customer name and service are required.'],
    [{ service: '' }, 'Customer name and service are required.'],
    [{ date: '' }, 'Pick a valid date and time.'],
    [{ date: '2025-02-30x' }, 'Pick a valid date and time.'],
    [{ time: '' }, 'Pick a valid date and time.'],
    [{}, null],
  ])('refuses %j with %j', (changes, error) => {
    expect(addFormError(form(changes))).toBe(error);
  });

  it('sends trimmed texts, nulls for blanks, the position and the start as UTC', () => {
    const body = addBody(form({ phone: ' ', address: '418 Alder St', lat: 39.7, lng: -105.1, value: '19.99' }));
    expect(body).toEqual({
      customer_name: 'Ann Lee',
      customer_phone: null,
      customer_email: null,
      service: 'Drain cleaning',
      address: '418 Alder St',
      lat: 39.7,
      lng: -105.1,
      starts_at: new Date('2025-03-06T10:00:00').toISOString(),
      estimated_value_cents: 1999,
      assigned_to_user_id: null,
      location_id: null,
    });
  });
});

describe('the main read, its figures and filters', () => {
  const now = Date.parse('2025-03-05T12:00:00Z');
  const at = (hours: number) => new Date(now + hours * 3_600_000).toISOString();
  const records = normaliseAll([
    { id: 'old', starts_at: at(-1.5), estimated_value_cents: 10_000, no_show_risk: 0.9 },
    { id: 'just', starts_at: at(-0.5), estimated_value_cents: 1_950, no_show_risk: 0.45, customer_name: 'Maria' },
    { id: 'later', starts_at: at(5), service: 'Leak', status: 'Cancelled', assigned_to_name: 'Sam Ortiz' },
    { id: 'broken', starts_at: 'soon' },
  ]);

  it('counts only what starts no earlier than an hour ago', () => {
    expect(bookingFigures(records, now)).toEqual({ onTheBooks: 2, estimatedRevenue: 20, mayNotShow: 1 });
  });

  it.each([
    ['all', '', ['old', 'just', 'later']],
    ['at_risk', '', ['old', 'just']],
    ['cancelled', '', ['later']],
    ['all', '  SAM ', ['later']],
    ['all', 'maria', ['just']],
  ] as const)('status %s and search %j keep %j', (status, search, ids) => {
    expect(filterRecords(records, status, search).map((record) => record.id)).toEqual(ids);
  });
});

describe('request paths', () => {
  it('builds the reads with empty parameters left out', () => {
    expect(mainReadPath(false)).toBe('/v1/dashboard/appointments?days_ahead=30&limit=200');
    expect(mainReadPath(true)).toBe('/v1/dashboard/appointments?days_ahead=30&limit=200&scope=mine');
    expect(listReadPath({ q: ' a b ', status: 'at_risk', mine: true, offset: 50 })).toBe(
      '/v1/dashboard/appointments?days_ahead=30&q=a%20b&status_filter=at_risk&scope=mine&limit=50&offset=50',
    );
    expect(listReadPath({ q: '', status: 'all', mine: false, offset: 0 })).toBe(
      '/v1/dashboard/appointments?days_ahead=30&limit=50&offset=0',
    );
    expect(calendarEventsPath(Date.parse('2025-03-10T00:00:00Z'))).toBe(
      '/v1/dashboard/calendar-events?start=2025-03-03T00%3A00%3A00.000Z&end=2025-04-24T00%3A00%3A00.000Z',
    );
    expect(exportFilters({ q: 'x', status: 'all', mine: true }, ['a', 'b'])).toEqual({ ids: 'a,b' });
    expect(exportFilters({ q: ' x ', status: 'confirmed', mine: false })).toEqual({
      q: 'x',
      status_filter: 'confirmed',
      scope: '',
    });
  });
});

describe('the list and the route', () => {
  it('groups rows under their day in reply order', () => {
    const groups = groupRowsByDay(
      [
        { id: '1', starts_at: '2025-03-04T15:30:00Z' },
        { id: '2', starts_at: '2025-03-05T16:00:00Z' },
        { id: '3', starts_at: '2025-03-04T18:00:00Z' },
      ],
      'America/Chicago',
    );
    expect(groups.map((group) => [group.heading, group.rows.map((row) => row.id)])).toEqual([
      ['Tuesday, March 4', ['1', '3']],
      ['Wednesday, March 5', ['2']],
    ]);
    expect(cancelledText(1)).toBe('1 appointment cancelled');
    expect(cancelledText(3)).toBe('3 appointments cancelled');
  });

  it('asks for today in the workspace zone, also at 20:00 in Chicago', () => {
    const evening = Date.parse('2025-03-05T02:00:00Z');
    expect(dayRoutePath(routeDay(evening, 'America/Chicago'))).toBe(
      '/v1/dashboard/routes/optimize?day=2025-03-04T00:00:00Z',
    );
    expect(routeDay(evening, workspaceZone({ client: { timezone: 'America/Chicago' } }))).toBe('2025-03-04');
  });

  it('lists an unrouted stop without the empty state', () => {
    const view = routeView({ ordered: [], unrouted: [{ id: 'a1', label: 'Maria · no pin' }] });
    expect(view).toMatchObject({ ordered: [], unrouted: ['Maria · no pin'], empty: false });
    expect(routeView({ ordered: [{ id: 'x', label: '' }], total_drive_minutes: 12, total_km: 8.5 })).toEqual({
      summary: 'About 12 min / 8.5 km between stops (estimate, not live traffic).',
      ordered: ['1. x'],
      unrouted: [],
      empty: false,
    });
    expect(routeView({}).empty).toBe(true);
  });

  it('merges bookings with events in time order', () => {
    const merged = mergeCalendar(normaliseAll([{ id: 'a', starts_at: '2025-03-04T15:00:00Z' }]), [
      normaliseCalendarEvent({ id: 'g', starts_at: '2025-03-04T09:00:00-06:00', source: 'google_calendar' }),
    ]);
    expect(merged.map((item) => item.id)).toEqual(['a', 'g']);
  });
});
