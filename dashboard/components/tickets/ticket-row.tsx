import Link from 'next/link';
import { ticketHref } from '@/lib/placeholder';
import { ticketRowLine } from '@/lib/tickets/queue';
import type { Ticket } from '@/lib/tickets/types';

/** One ticket of the queue, linking to its detail. */
export function TicketRow({ ticket }: { ticket: Ticket }) {
  return (
    <li data-ticket={ticket.id} className="border-b border-ruvo-border last:border-b-0">
      <Link
        href={ticketHref(ticket.id)}
        className="flex items-center justify-between gap-3 px-4 py-3 hover:bg-ruvo-surface-2"
      >
        <span className="flex min-w-0 flex-col gap-1">
          <span className="text-body font-medium text-ruvo-text">{`${ticket.display_number} · ${ticket.summary}`}</span>
          <span className="text-label text-ruvo-text-secondary">{ticketRowLine(ticket)}</span>
        </span>
        <span className="shrink-0 text-label font-medium text-ruvo-brass">Open</span>
      </Link>
    </li>
  );
}
