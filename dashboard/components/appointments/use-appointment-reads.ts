'use client';
// What the appointments screen reads, each under its request path as its cache key, with its own interval.
import { useCallback, useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import {
  calendarEventsPath,
  isAppointmentsKey,
  listReadPath,
  mainReadPath,
  type ListReadFilter,
} from '@/lib/appointments/paths';
import type { AppointmentList, CalendarEventsReply } from '@/lib/appointments/types';
import { fetchKey } from '@/lib/fetch-key';

/** The next 30 days of bookings: the figures, the calendar and the map. */
export const useMainRead = (mine: boolean) =>
  useSWR<AppointmentList>(mainReadPath(mine), fetchKey, { refreshInterval: 30_000 });

/** One page of the list (read while the list is shown). */
export const useListRead = (filter: ListReadFilter) =>
  useSWR<AppointmentList>(listReadPath(filter), fetchKey, { refreshInterval: 30_000 });

/** The connected calendars' events over a window fixed when the screen opens. */
export function useCalendarEvents() {
  const [path] = useState(() => calendarEventsPath(Date.now()));
  return useSWR<CalendarEventsReply>(path, fetchKey, { refreshInterval: 60_000 });
}

/** After a write: every cached read of appointments, whatever its query, is fetched again. */
export function useRevalidateAppointments() {
  const { mutate } = useSWRConfig();
  return useCallback(() => void mutate(isAppointmentsKey), [mutate]);
}
