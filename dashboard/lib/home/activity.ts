// "Recent activity" on the home screen: the latest conversations and bookings, newest first.
import type { NormalisedAppointment } from '../calendar/types';
import { weekdayAtTime } from '../format';

export interface ActivityEntry {
  key: string;
  title: string;
  detail: string;
  at: string;
}

export const ACTIVITY_LIMIT = 6;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

/** The conversation list's rows (or none). */
export function readConversations(reply: unknown): Record<string, unknown>[] {
  const list = isRecord(reply) && Array.isArray(reply.conversations) ? reply.conversations : [];
  return list.filter(isRecord);
}

const instant = (at: string) => Date.parse(at);

/**
 * Up to six entries from the first six conversations and the first six bookings. Times are compared as the
 * instants they name: texts with different offsets ("…-05:00", "…Z") do not sort in time order.
 */
export function recentActivity(
  conversations: readonly Record<string, unknown>[],
  appointments: readonly NormalisedAppointment[],
  timeZone?: string,
): ActivityEntry[] {
  const entries: ActivityEntry[] = [];
  conversations.slice(0, ACTIVITY_LIMIT).forEach((row, index) => {
    entries.push({
      key: `conversation-${text(row.id) || index}`,
      title: `${text(row.customer_name) || 'Customer'} · ${text(row.channel).toUpperCase()}`,
      detail: text(row.preview) || text(row.summary),
      at: text(row.last_message_at),
    });
  });
  appointments.slice(0, ACTIVITY_LIMIT).forEach((appointment, index) => {
    entries.push({
      key: `appointment-${appointment.id || index}`,
      title: `${appointment.customer_name} booked ${appointment.service}`,
      detail: appointment.address.trim() || weekdayAtTime(appointment.starts_at, timeZone),
      at: appointment.starts_at,
    });
  });
  return entries
    .filter((entry) => Number.isFinite(instant(entry.at)))
    .sort((a, b) => instant(b.at) - instant(a.at))
    .slice(0, ACTIVITY_LIMIT);
}
