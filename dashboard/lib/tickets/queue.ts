// The ticket queue: its views, which request each view reads, which tickets it keeps, and how a row reads.
import { offersMine } from '../conversations/list';
import { TICKETS_PATH } from './paths';
import type { Ticket, TicketList, TicketNote } from './types';

export type TicketView = 'open' | 'mine' | 'unassigned' | 'all';

const VIEW_LABELS: Readonly<Record<TicketView, string>> = {
  open: 'Open',
  mine: 'Mine',
  unassigned: 'Unassigned',
  all: 'All',
};

/** The view chips in order; Mine sits second and only when the workspace has more than one staff member. */
export function ticketViews(staffCount: unknown): { id: TicketView; label: string }[] {
  const ids: TicketView[] = offersMine(staffCount)
    ? ['open', 'mine', 'unassigned', 'all']
    : ['open', 'unassigned', 'all'];
  return ids.map((id) => ({ id, label: VIEW_LABELS[id] }));
}

/** The view in force: a chosen Mine that is no longer offered falls back to Open. */
export function effectiveView(view: TicketView, staffCount: unknown): TicketView {
  return view === 'mine' && !offersMine(staffCount) ? 'open' : view;
}

/** The request (and cache key) of a view; Mine without a known user reads everything, like All. */
export function queuePath(view: TicketView, userId: string | null | undefined): string {
  if (view === 'open') return `${TICKETS_PATH}?status=open_queue`;
  if (view === 'mine' && userId) return `${TICKETS_PATH}?assigned_to=${encodeURIComponent(userId)}`;
  return TICKETS_PATH;
}

/** The tickets a view shows, in reply order. */
export function visibleTickets(
  tickets: readonly Ticket[],
  view: TicketView,
  userId: string | null | undefined,
): Ticket[] {
  if (view === 'unassigned') return tickets.filter((ticket) => !ticket.assigned_to_user_id);
  if (view === 'mine' && userId) return tickets.filter((ticket) => ticket.assigned_to_user_id === userId);
  return [...tickets];
}

/** A status as people read it: its first underscore as a blank ("in progress"). */
export const statusLabel = (status: string) => status.replace('_', ' ');

/** The line under a row's title. */
export function ticketRowLine(ticket: Ticket): string {
  let line = statusLabel(ticket.status);
  line += ` · ${ticket.priority}`;
  line += ` · ${ticket.channel}`;
  if (ticket.contact_name) line += ` · ${ticket.contact_name}`;
  if (ticket.caller_notify_status === 'pending') line += ' · waiting for your OK to text the caller';
  if (ticket.shadowed) line += ' · watch-first (not sent)';
  return line;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const textOrNull = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);
const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

function readNote(value: unknown, index: number): TicketNote | null {
  if (!isObject(value)) return null;
  return {
    id: text(value.id) || String(index),
    kind: text(value.kind),
    created_at: text(value.created_at),
    body: text(value.body),
    from_value: textOrNull(value.from_value),
    to_value: textOrNull(value.to_value),
  };
}

/** A ticket from the reply, with fields of the wrong kind counted as absent; null when it is not a ticket. */
export function readTicket(value: unknown): Ticket | null {
  if (!isObject(value)) return null;
  const id = typeof value.id === 'number' ? String(value.id) : text(value.id);
  if (id === '') return null;
  const notes = Array.isArray(value.notes) ? value.notes : [];
  return {
    id,
    display_number: text(value.display_number),
    summary: text(value.summary),
    description: text(value.description),
    status: text(value.status),
    priority: text(value.priority),
    channel: text(value.channel),
    contact_name: textOrNull(value.contact_name),
    contact_phone: textOrNull(value.contact_phone),
    created_at: textOrNull(value.created_at),
    first_response_at: textOrNull(value.first_response_at),
    resolved_at: textOrNull(value.resolved_at),
    assigned_to_user_id: textOrNull(value.assigned_to_user_id),
    conversation_id: textOrNull(value.conversation_id),
    call_sid: textOrNull(value.call_sid),
    caller_notify_status: textOrNull(value.caller_notify_status),
    caller_notify_body: text(value.caller_notify_body),
    shadowed: value.shadowed === true,
    sync_status: textOrNull(value.sync_status),
    sync_provider: textOrNull(value.sync_provider),
    sync_error: textOrNull(value.sync_error),
    sync_external_url: textOrNull(value.sync_external_url),
    notes: notes.map(readNote).filter((note): note is TicketNote => note !== null),
  };
}

/** The queue reply; tickets count as on unless the reply says `enabled: false`. */
export function readTicketList(value: unknown): TicketList {
  const reply = isObject(value) ? value : {};
  const tickets = Array.isArray(reply.tickets) ? reply.tickets : [];
  return {
    tickets: tickets.map(readTicket).filter((ticket): ticket is Ticket => ticket !== null),
    enabled: reply.enabled !== false,
  };
}
