// The ticket detail: the statuses offered, the copy-out line, the facts and the history as they read.
import type { StaffRole } from '../auth/roles';
import { routePath } from '../routes';
import type { Ticket, TicketNote, TicketStatus } from './types';

/** Every status a ticket can be moved to, in button order. */
export const TICKET_STATUSES: readonly TicketStatus[] = ['open', 'in_progress', 'waiting', 'resolved', 'closed'];

/** What the copy-out to an outside helpdesk did; empty for a value it does not know. */
export function copyOutLine(syncStatus: string | null, provider: string | null): string {
  const name = provider || 'your ticketing system';
  switch (syncStatus) {
    case 'synced':
      return `Copied to ${name}.`;
    case 'pending':
      return `Copying to ${name}…`;
    case 'failed':
      return `Couldn't copy this ticket to ${name}. It's still in Ruvo.`;
    case 'skipped_shadow':
      return 'Watch-first mode: Ruvo recorded this copy but did not send it.';
    default:
      return '';
  }
}

/** Whether the copy-out block shows at all. */
export const showsCopyOut = (ticket: Ticket) => ticket.sync_status !== null && ticket.sync_status !== 'none';

/** Only an owner or a manager approves or withholds the message Ruvo drafted for the caller. */
export const approvesCallerMessage = (role: StaffRole | undefined, ticket: Ticket) =>
  (role === 'owner' || role === 'manager') && ticket.caller_notify_status === 'pending';

export type TimeFormat = (iso: string) => string;

/** Local date and time in the user's locale; a text that is no time is shown as sent. */
export const localDateTime: TimeFormat = (iso) => {
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? iso : date.toLocaleString();
};

/** The facts block, label and value, in order. */
export function ticketFacts(ticket: Ticket, format: TimeFormat = localDateTime): [string, string][] {
  return [
    ['Caller', ticket.contact_name || ticket.contact_phone || 'Unknown'],
    ['Opened', ticket.created_at ? format(ticket.created_at) : ''],
    ['First response', ticket.first_response_at ? format(ticket.first_response_at) : 'Not yet'],
    ['Resolved', ticket.resolved_at ? format(ticket.resolved_at) : 'Still open'],
  ];
}

/** One history entry: its heading, and its body or the change it records. */
export function noteLines(note: TicketNote, format: TimeFormat = localDateTime): { heading: string; text: string } {
  const when = note.created_at ? format(note.created_at) : '';
  return {
    heading: `${note.kind} · ${when}`,
    text: note.body !== '' ? note.body : `${note.from_value ?? ''} → ${note.to_value ?? ''}`,
  };
}

/** The outside copy's address when it is a web page; any other kind of address is not offered as a link. */
export function copyLinkOf(url: string | null): string | null {
  if (!url) return null;
  try {
    const { protocol } = new URL(url);
    return protocol === 'https:' || protocol === 'http:' ? url : null;
  } catch {
    return null;
  }
}

/** The call log opened on one call. */
export const callHref = (sid: string) => `${routePath('calls')}?sid=${encodeURIComponent(sid)}`;
