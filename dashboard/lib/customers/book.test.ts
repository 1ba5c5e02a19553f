import { describe, expect, it } from 'vitest';
import {
  bookSummary,
  customerLine,
  customerTags,
  customerTone,
  exportFilters,
  initials,
  listHeading,
  mailtoHref,
  newCustomerBody,
  roleKicker,
  visitsText,
} from './book';
import { customersPath } from './paths';

const rel = (time: string | null | undefined) => (time ? `rel(${time})` : '—');

describe('customer book', () => {
  it.each([
    [{ q: '', segment: 'all', offset: 0 }, '/v1/dashboard/customers?limit=50&offset=0'],
    [
      { q: '555 0', segment: 'new_lead', offset: 50 },
      '/v1/dashboard/customers?q=555%200&tag=new_lead&limit=50&offset=50',
    ],
  ])('reads %j at %s', (filter, path) => expect(customersPath(filter)).toBe(path));

  it('reads a missing summary as zeros', () => {
    expect(bookSummary({})).toEqual({ total: 0, vip: 0, new_lead: 0, lifetime_value_cents: 0 });
    expect(bookSummary({ summary: { total: 3, vip: '2' as never } }).total).toBe(3);
  });

  it.each([
    ['owner', 'plumbing', 'The book of names — kept warm by Ruvo, ready when you are.'],
    ['manager', 'dental', 'The book of names — kept warm by Ruvo, ready when you are.'],
    ['agent', 'plumbing', 'People on your jobs, and anyone not yet booked.'],
    ['read_only', 'dental', 'People on your appointments, and anyone not yet booked.'],
    [null, 'mystery', 'People on your appointments, and anyone not yet booked.'],
  ] as const)('gives %s in %s the kicker %j', (role, profession, kicker) =>
    expect(roleKicker(role as never, profession)).toBe(kicker),
  );

  it.each([
    ['all', 3, 'All customers · 3'],
    ['new_lead', 1, 'NEW LEAD · 1'],
    ['vip', 0, 'VIP · 0'],
  ] as const)('heads %s with %i as %j', (segment, total, heading) => expect(listHeading(segment, total)).toBe(heading));

  it.each([
    ['Ann Marie Lopez', 'AM'],
    ['  bo ', 'B'],
    ['', '?'],
  ])('writes the initials of %j as %j', (name, letters) => expect(initials(name)).toBe(letters));

  it('shows a vip and dormant customer highlighted, with both tags and the dormant line', () => {
    const customer = { id: 'a', name: 'A', tags: ['vip', 'dormant'], last_service_at: '2025-01-01' };
    expect(customerTone(customer)).toBe('highlight');
    expect(customerTags(customer)).toEqual(['VIP', 'dormant']);
    expect(customerLine(customer, rel)).toBe('Dormant · last serviced rel(2025-01-01)');
  });

  it.each([
    [{ tags: ['new_lead'] }, 'info', 'New lead — Ruvo is qualifying.'],
    [{ tags: ['dormant'] }, 'warn', 'Dormant · last serviced —'],
    [{ last_service: 'Drain', last_service_at: 't1' }, 'plain', 'Last service: Drain · rel(t1)'],
    [{ last_interaction: 't2' }, 'plain', 'Last contact rel(t2)'],
  ])('writes %j with tone %s as %j', (fields, tone, line) => {
    const customer = { id: 'x', name: 'X', ...fields };
    expect(customerTone(customer)).toBe(tone);
    expect(customerLine(customer, rel)).toBe(line);
  });

  it.each([
    [0, ''],
    [1, ' · 1 visit'],
    [4, ' · 4 visits'],
    [null, ''],
  ])('counts %j visits as %j', (visits, text) => expect(visitsText(visits)).toBe(text));

  it.each([
    ['ann@example.com', 'mailto:ann@example.com'],
    ['a@b.c?cc=x@y.z&body=hi', 'mailto:a@b.c%3Fcc%3Dx@y.z%26body%3Dhi'],
    ['  ', null],
  ])('mails %j as %j', (email, href) => expect(mailtoHref(email)).toBe(href));

  it('exports the filters and, for a selection, its ids', () => {
    expect(exportFilters('555', 'vip', ['a', 'b'])).toEqual({ q: '555', tag: 'vip', ids: 'a,b' });
    expect(exportFilters('', 'all')).toEqual({ q: '', tag: '' });
  });

  it('refuses a blank name or phone and trims what it sends', () => {
    const draft = { name: ' Ann ', phone: ' 555 ', email: ' ', segment: 'booked' as const, locationId: '' };
    expect(newCustomerBody(draft)).toEqual({ name: 'Ann', phone: '555', tags: ['booked'], location_id: null });
    expect(newCustomerBody({ ...draft, email: ' a@b.c ', locationId: 'loc1' })).toMatchObject({
      email: 'a@b.c',
      location_id: 'loc1',
    });
    expect(newCustomerBody({ ...draft, name: '   ' })).toBeNull();
    expect(newCustomerBody({ ...draft, phone: '' })).toBeNull();
  });
});
