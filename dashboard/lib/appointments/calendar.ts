// The month and week calendar: which days a grid shows, its heading, and what each day cell holds. Each cell
// carries its own date text and items are grouped by their start's date in the calendar's zone, so a cell shows
// exactly its day's items wherever the viewer sits.
import { formatTimeLabel, groupByDay } from '../calendar/normalise';
import type { CalendarEvent } from '../calendar/types';
import {
  addDays,
  addMonths,
  dateInZone,
  firstOfMonth,
  formatDate,
  lastOfMonth,
  mondayOf,
  sameMonth,
  shortDate,
} from './dates';
import { isWarnTone } from './risk';

export type CalendarMode = 'month' | 'week';

export const WEEKDAYS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'] as const;

export interface GridDay {
  /** "2025-03-03". */
  date: string;
  /** The day of the month. */
  day: number;
  /** Outside the anchor's month: dimmed. */
  dimmed: boolean;
}

/** Month: the Monday on or before the 1st to the Sunday on or after the last day; week: the anchor's Monday–Sunday. */
export function gridDays(anchor: string, mode: CalendarMode): GridDay[] {
  const start = mode === 'month' ? mondayOf(firstOfMonth(anchor)) : mondayOf(anchor);
  const end = mode === 'month' ? addDays(mondayOf(lastOfMonth(anchor)), 6) : addDays(start, 6);
  const days: GridDay[] = [];
  for (let date = start; date <= end; date = addDays(date, 1)) {
    days.push({ date, day: Number(date.slice(8, 10)), dimmed: !sameMonth(date, anchor) });
  }
  return days;
}

/** "March 2025", or "Mar 3 – Mar 9, 2025". */
export function calendarHeading(anchor: string, mode: CalendarMode): string {
  if (mode === 'month') return formatDate(anchor, { month: 'long', year: 'numeric' });
  const monday = mondayOf(anchor);
  const sunday = addDays(monday, 6);
  return `${shortDate(monday)} – ${shortDate(sunday)}, ${sunday.slice(0, 4)}`;
}

/** The anchor moved one month or one week back (-1) or on (+1). */
export const moveAnchor = (anchor: string, mode: CalendarMode, step: -1 | 1) =>
  mode === 'month' ? addMonths(anchor, step) : addDays(anchor, 7 * step);

export const navigationLabels = (mode: CalendarMode) =>
  mode === 'month'
    ? { previous: 'Previous month', next: 'Next month' }
    : { previous: 'Previous week', next: 'Next week' };

/** Today's date in the calendar's zone. */
export const todayIn = (zone: string, nowMs: number) => dateInZone(nowMs, zone);

/** The items of each date in the zone, each day in time order. */
export const itemsByDate = (items: readonly CalendarEvent[], zone: string) => groupByDay(items, zone);

const CELL_LIMIT: Record<CalendarMode, number> = { month: 3, week: 6 };

/** The items a cell lists and how many "+<n> more" counts. */
export function cellItems(items: readonly CalendarEvent[] | undefined, mode: CalendarMode) {
  const all = items ?? [];
  const shown = all.slice(0, CELL_LIMIT[mode]);
  return { shown, more: all.length - shown.length };
}

/** A title longer than 18 characters is cut to 17 and "…". */
export const cellTitle = (title: string) => (title.length > 18 ? `${title.slice(0, 17)}…` : title);

/** The start as "9:05 AM" in the zone and the viewer's locale; "All day" when it cannot be read. */
export function startLabel(item: Pick<CalendarEvent, 'starts_at'>, zone: string, locale?: string): string {
  return formatTimeLabel(item.starts_at, zone, locale) || 'All day';
}

export type ItemTone = 'google' | 'outlook' | 'warn' | 'ruvo';

/** A connected calendar's tint, else warn for a booking at risk, else the highlight colour. */
export function itemTone(item: CalendarEvent): ItemTone {
  if (item.source === 'google_calendar') return 'google';
  if (item.source === 'outlook_calendar') return 'outlook';
  return isWarnTone(item.no_show_risk) ? 'warn' : 'ruvo';
}

/** The day list's heading: "Tuesday · Mar 4". */
export const dayListHeading = (date: string) => `${formatDate(date, { weekday: 'long' })} · ${shortDate(date)}`;

export const emptyDayText = (date: string) => `Nothing scheduled for ${shortDate(date)}.`;

export const itemCount = (count: number) => `${count} ${count === 1 ? 'item' : 'items'}`;

/** Under the title in the day list: the customer, else the location, else the address, else "No address". */
export const itemSubline = (item: CalendarEvent) =>
  [item.customer_name, item.location, item.address].find((text) => typeof text === 'string' && text.trim() !== '') ??
  'No address';

/** "9:00 AM – 10:00 AM"; the end only when it is set and not the start itself. */
export function itemTimeRange(item: CalendarEvent, zone: string, locale?: string): string {
  const start = startLabel(item, zone, locale);
  const end = item.ends_at && item.ends_at !== item.starts_at ? formatTimeLabel(item.ends_at, zone, locale) : '';
  return end ? `${start} – ${end}` : start;
}
