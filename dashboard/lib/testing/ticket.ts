// A ticket record for tests: a plain open ticket, with the given fields over it.
import { readTicket } from '../tickets/queue';
import type { Ticket } from '../tickets/types';

export function ticket(fields: Partial<Ticket> = {}): Ticket {
  return readTicket({
    id: 't1',
    display_number: 'T-1',
    summary: 'No heat',
    status: 'open',
    priority: 'normal',
    channel: 'voice',
    notes: [],
    ...fields,
  })!;
}
