// The list view's rows as the server sends them: day groups, chips, and the texts around them.
import { canOpenSettings } from '../auth/roles';
import { dateInZone, formatDate } from './dates';
import { isWarnTone } from './risk';
import type { Appointment } from './types';

export type ChipTone = 'live' | 'warn' | 'info';

/** "Confirmed", else "May not show" from the warn line, else "Unconfirmed". */
export function statusChip(row: Appointment): { label: string; tone: ChipTone } {
  if (row.status === 'confirmed') return { label: 'Confirmed', tone: 'live' };
  if (isWarnTone(row.no_show_risk)) return { label: 'May not show', tone: 'warn' };
  return { label: 'Unconfirmed', tone: 'info' };
}

export const PREVENTION_FLAG = 'Unconfirmed — call, deposit, or waitlist';

export const isPreventionFlagged = (row: Appointment) => row.no_show_prevention_status === 'flagged';

export function depositLabel(row: Appointment): string | null {
  if (row.deposit_status === 'pending') return 'Deposit pending';
  if (row.deposit_status === 'paid') return 'Deposit paid';
  return null;
}

export interface DayGroup {
  /** The date in the zone, or "" for rows without a readable start. */
  key: string;
  /** "Tuesday, March 4". */
  heading: string;
  rows: Appointment[];
}

const startMsOf = (row: Appointment) => (typeof row.starts_at === 'string' ? Date.parse(row.starts_at) : Number.NaN);

/** Rows under their day's heading, days in the order the reply first names them, rows in reply order. */
export function groupRowsByDay(rows: readonly Appointment[], zone: string): DayGroup[] {
  const groups = new Map<string, DayGroup>();
  for (const row of rows) {
    const ms = startMsOf(row);
    const key = Number.isFinite(ms) ? dateInZone(ms, zone) : '';
    let group = groups.get(key);
    if (!group) {
      const heading = key ? formatDate(key, { weekday: 'long', month: 'long', day: 'numeric' }) : 'No date';
      group = { key, heading, rows: [] };
      groups.set(key, group);
    }
    group.rows.push(row);
  }
  return [...groups.values()];
}

/** "9:30 AM" in the zone; "" without a readable start. */
export function rowTime(row: Appointment, zone: string): string {
  const ms = startMsOf(row);
  if (!Number.isFinite(ms)) return '';
  return new Intl.DateTimeFormat('en-US', { hour: 'numeric', minute: '2-digit', timeZone: zone })
    .format(new Date(ms))
    .replace(/\u202f/g, ' ');
}

export const rowCustomer = (row: Appointment) =>
  typeof row.customer_name === 'string' && row.customer_name.trim() !== '' ? row.customer_name : 'Customer';

/** The service, with " · <address>" when there is one. */
export function rowService(row: Appointment): string {
  const service = typeof row.service === 'string' ? row.service : '';
  const address = typeof row.address === 'string' ? row.address.trim() : '';
  return address ? `${service} · ${address}` : service;
}

export type ListEmptyCase = 'filtered' | 'none';

/** A search in the box or a status other than all: "No appointments match"; else the first-booking state. */
export const listEmptyCase = (searchText: string, status: string): ListEmptyCase =>
  searchText.trim() !== '' || status !== 'all' ? 'filtered' : 'none';

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);
const plural = (value: unknown, verb: string) =>
  `${count(value)} ${count(value) === 1 ? 'appointment' : 'appointments'} ${verb}`;

export const cancelledText = (updated: unknown) => plural(updated, 'cancelled');
export const assignedText = (updated: unknown) => plural(updated, 'assigned');

// The "Mine" toggle follows the same rule as the inbox's: more than one person on the staff.
export { offersMine } from '../conversations/list';

/** The header's line: the whole book for owners and managers, else the viewer's own work. */
export const appointmentsKicker = (role: string | null | undefined, terms: string) =>
  canOpenSettings(role)
    ? 'Full month and week calendar, list ledger, and route map — same bookings, three views.'
    : `Your ${terms}, and anything still unclaimed.`;

/** The total of a list reply, 0 when absent. */
export const listTotal = count;
