import { describe, expect, it } from 'vitest';
import {
  effectiveView,
  queuePath,
  readTicket,
  readTicketList,
  statusLabel,
  ticketRowLine,
  ticketViews,
  visibleTickets,
} from './queue';
import { ticket } from '../testing/ticket';
import type { Ticket } from './types';

describe('views', () => {
  it.each([
    [1, ['Open', 'Unassigned', 'All']],
    [undefined, ['Open', 'Unassigned', 'All']],
    [2, ['Open', 'Mine', 'Unassigned', 'All']],
  ])('staff count %j offers %j', (count, labels) => {
    expect(ticketViews(count).map((view) => view.label)).toEqual(labels);
  });

  it.each([
    ['mine', 1, 'open'],
    ['mine', 3, 'mine'],
    ['all', 1, 'all'],
  ] as const)('%s with %j staff is %s', (view, count, expected) => {
    expect(effectiveView(view, count)).toBe(expected);
  });

  it.each([
    ['open', 'u1', '/v1/dashboard/tickets?status=open_queue'],
    ['mine', 'u 1&x', '/v1/dashboard/tickets?assigned_to=u%201%26x'],
    ['mine', null, '/v1/dashboard/tickets'],
    ['unassigned', 'u1', '/v1/dashboard/tickets'],
    ['all', 'u1', '/v1/dashboard/tickets'],
  ] as const)('%s for %j reads %s', (view, user, path) => {
    expect(queuePath(view, user)).toBe(path);
  });

  it('keeps only the tickets of the view, in reply order', () => {
    const list = [
      ticket({ id: 'a', assigned_to_user_id: 'u1' }),
      ticket({ id: 'b' }),
      ticket({ id: 'c', assigned_to_user_id: 'u2' }),
      ticket({ id: 'd', assigned_to_user_id: '' }),
    ];
    const ids = (view: Parameters<typeof visibleTickets>[1], user: string | null) =>
      visibleTickets(list, view, user).map((entry) => entry.id);
    expect(ids('unassigned', 'u1')).toEqual(['b', 'd']);
    expect(ids('mine', 'u1')).toEqual(['a']);
    expect(ids('mine', null)).toEqual(['a', 'b', 'c', 'd']);
    expect(ids('all', 'u1')).toEqual(['a', 'b', 'c', 'd']);
  });
});

describe('rows', () => {
  it.each([
    ['in_progress', 'in progress'],
    ['open', 'open'],
    ['a_b_c', 'a b_c'],
  ])('status %s reads %j', (status, label) => expect(statusLabel(status)).toBe(label));

  it.each<[Partial<Ticket>, string]>([
    [{}, 'open · normal · voice'],
    [{ contact_name: 'Ann' }, 'open · normal · voice · Ann'],
    [
      { status: 'in_progress', caller_notify_status: 'pending', shadowed: true },
      'in progress · normal · voice · waiting for your OK to text the caller · watch-first (not sent)',
    ],
    [{ caller_notify_status: 'sent' }, 'open · normal · voice'],
  ])('%j reads %j', (fields, line) => expect(ticketRowLine(ticket(fields))).toBe(line));
});

describe('reading replies', () => {
  it('counts tickets as on unless the reply says off', () => {
    expect(readTicketList({ tickets: [] }).enabled).toBe(true);
    expect(readTicketList({ tickets: [], enabled: false }).enabled).toBe(false);
    expect(readTicketList(null)).toEqual({ tickets: [], enabled: true });
  });

  it('drops entries that are no ticket and treats fields of the wrong kind as absent', () => {
    const list = readTicketList({ tickets: [null, { id: 7, summary: 5, shadowed: 'yes', notes: [{ body: 'x' }, 3] }] });
    expect(list.tickets).toHaveLength(1);
    expect(list.tickets[0]).toMatchObject({ id: '7', summary: '', shadowed: false });
    expect(list.tickets[0].notes).toEqual([
      { id: '0', kind: '', created_at: '', body: 'x', from_value: null, to_value: null },
    ]);
    expect(readTicket({ summary: 'no id' })).toBeNull();
  });
});
