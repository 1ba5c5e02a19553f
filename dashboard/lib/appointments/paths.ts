// The request paths the appointment screens read, which are also their cache keys.
import { DASHBOARD_API as D } from '../api/paths';
import { listQuery } from '../list-tools/query';
import { PAGE_SIZE } from '../list-tools/pager';
import type { StatusFilter } from './records';

export const APPOINTMENTS_PATH = `${D}/appointments`;
export const LOCATIONS_PATH = `${D}/locations`;

/** Every cached read of appointments begins so; a write revalidates them all. */
export const isAppointmentsKey = (key: unknown) => typeof key === 'string' && key.startsWith(APPOINTMENTS_PATH);

/** The main read: the next 30 days, up to 200, only the viewer's own while "Mine" is on. */
export const mainReadPath = (mine: boolean) =>
  `${APPOINTMENTS_PATH}${listQuery({ days_ahead: 30, limit: 200, scope: mine ? 'mine' : '' })}`;

export interface ListReadFilter {
  /** The committed search text, trimmed. */
  q: string;
  status: StatusFilter;
  mine: boolean;
  offset: number;
}

/** One page of the list: `days_ahead`, `q`, `status_filter`, `scope`, `limit`, `offset`, empty ones left out. */
export const listReadPath = ({ q, status, mine, offset }: ListReadFilter) =>
  `${APPOINTMENTS_PATH}${listQuery({
    days_ahead: 30,
    q: q.trim(),
    status_filter: status === 'all' ? '' : status,
    scope: mine ? 'mine' : '',
    limit: PAGE_SIZE,
    offset,
  })}`;

const DAY_MS = 86_400_000;

/** The connected calendars' events from a week back to 45 days on. */
export const calendarEventsPath = (nowMs: number) =>
  `${D}/calendar-events${listQuery({
    start: new Date(nowMs - 7 * DAY_MS).toISOString(),
    end: new Date(nowMs + 45 * DAY_MS).toISOString(),
  })}`;

/** The server's order of a day's stops; `day` is "YYYY-MM-DD". */
export const dayRoutePath = (day: string) => `${D}/routes/optimize?day=${day}T00:00:00Z`;

/** The export's filters: the committed search, the status unless all, "mine"; or the selected ids alone. */
export function exportFilters(filter: Omit<ListReadFilter, 'offset'>, ids?: readonly string[]) {
  if (ids) return { ids: ids.join(',') };
  return {
    q: filter.q.trim(),
    status_filter: filter.status === 'all' ? '' : filter.status,
    scope: filter.mine ? 'mine' : '',
  };
}
