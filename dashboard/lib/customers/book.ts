// What the customer book shows, decided from its rows, the filter and the signed-in role.
import { canOpenSettings, type StaffRole } from '../auth/roles';
import { pluralWord, professionTerms } from '../forms/professions';
import type { ListQueryValue } from '../list-tools/query';
import type { Customer, CustomerList, CustomerSegment, CustomerSummary } from './types';

export type SegmentFilter = 'all' | CustomerSegment;

export const SEGMENTS: readonly { id: SegmentFilter; label: string }[] = [
  { id: 'all', label: 'All' },
  { id: 'new_lead', label: 'New leads' },
  { id: 'booked', label: 'Booked' },
  { id: 'vip', label: 'VIP' },
  { id: 'dormant', label: 'Dormant' },
];

/** The segments a customer can be added under, the first the default. */
export const NEW_CUSTOMER_SEGMENTS: readonly { id: CustomerSegment; label: string }[] = [
  { id: 'new_lead', label: 'New lead' },
  { id: 'booked', label: 'Booked' },
  { id: 'vip', label: 'VIP' },
];

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** The summary figures; anything missing reads as 0. */
export function bookSummary(list: CustomerList | undefined): CustomerSummary {
  const summary = list?.summary ?? {};
  return {
    total: count(summary.total),
    vip: count(summary.vip),
    new_lead: count(summary.new_lead),
    lifetime_value_cents: count(summary.lifetime_value_cents),
  };
}

export function roleKicker(role: StaffRole | null | undefined, profession: unknown): string {
  if (canOpenSettings(role)) return 'The book of names — kept warm by Ruvo, ready when you are.';
  return `People on your ${pluralWord(professionTerms(profession).appointment)}, and anyone not yet booked.`;
}

/** "All customers · 12", "NEW LEAD · 3". */
export function listHeading(segment: SegmentFilter, total: number): string {
  return `${segment === 'all' ? 'All customers' : segment.toUpperCase().replace('_', ' ')} · ${total}`;
}

/** "Ann Marie Lopez" → "AM"; "?" for a name without letters to take. */
export function initials(name: string): string {
  const letters = name
    .split(' ')
    .filter((word) => word !== '')
    .slice(0, 2)
    .map((word) => word[0].toUpperCase())
    .join('');
  return letters || '?';
}

export type CustomerTone = 'highlight' | 'warn' | 'info' | 'plain';

const has = (customer: Customer, tag: string) => Array.isArray(customer.tags) && customer.tags.includes(tag);

export function customerTone(customer: Customer): CustomerTone {
  if (has(customer, 'vip')) return 'highlight';
  if (has(customer, 'dormant')) return 'warn';
  if (has(customer, 'new_lead')) return 'info';
  return 'plain';
}

/** The tags shown beside a name, in this order. */
export function customerTags(customer: Customer): string[] {
  return [
    ...(has(customer, 'vip') ? ['VIP'] : []),
    ...(has(customer, 'new_lead') ? ['new lead'] : []),
    ...(has(customer, 'dormant') ? ['dormant'] : []),
  ];
}

/** The line under the name: what Ruvo knows of the customer's last dealings. */
export function customerLine(customer: Customer, relative: (time: string | null | undefined) => string): string {
  if (has(customer, 'new_lead')) return 'New lead — Ruvo is qualifying.';
  if (has(customer, 'dormant')) return `Dormant · last serviced ${relative(customer.last_service_at)}`;
  if (typeof customer.last_service === 'string' && customer.last_service.trim() !== '') {
    return `Last service: ${customer.last_service} · ${relative(customer.last_service_at)}`;
  }
  return `Last contact ${relative(customer.last_interaction)}`;
}

/** " · 1 visit", " · 4 visits"; "" for none. */
export function visitsText(visits: unknown): string {
  const n = count(visits);
  return n > 0 ? ` · ${n} ${n === 1 ? 'visit' : 'visits'}` : '';
}

/** A `mailto:` link with the address encoded, so nothing in it can add a subject, a body or another recipient. */
export function mailtoHref(email: unknown): string | null {
  if (typeof email !== 'string' || email.trim() === '') return null;
  return `mailto:${encodeURIComponent(email.trim()).replace(/%40/g, '@')}`;
}

/** The empty page's description. */
export const emptyDescription = (searching: boolean) =>
  searching
    ? 'Try a different search, or add someone by hand.'
    : 'People who call, text, or chat with Ruvo show up here. You can also add a customer yourself.';

/** The export's filters: the committed search, the segment (none for all) and, for a selection, its ids. */
export function exportFilters(
  q: string,
  segment: SegmentFilter,
  ids?: readonly string[],
): Record<string, ListQueryValue> {
  return {
    q,
    tag: segment === 'all' ? '' : segment,
    ...(ids && ids.length > 0 ? { ids: ids.join(',') } : {}),
  };
}

export interface NewCustomerDraft {
  name: string;
  phone: string;
  email: string;
  segment: CustomerSegment;
  locationId: string;
}

export const REQUIRED_MESSAGE = 'Name and phone are required.';
export const ADD_FAILED_MESSAGE = "Couldn't add the customer.  Try again in a moment.";

/** The create call's body, or null when the name or the phone is blank. */
export function newCustomerBody(draft: NewCustomerDraft): Record<string, unknown> | null {
  const name = draft.name.trim();
  const phone = draft.phone.trim();
  if (name === '' || phone === '') return null;
  const email = draft.email.trim();
  return {
    name,
    phone,
    ...(email === '' ? {} : { email }),
    tags: [draft.segment],
    location_id: draft.locationId === '' ? null : draft.locationId,
  };
}
