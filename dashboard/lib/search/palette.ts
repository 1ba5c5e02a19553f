// The search palette's rules: when a query is sent, and what the reply shows and opens.
import { conversationHref } from '../placeholder';
import { routePath } from '../routes';

export const MIN_QUERY_LENGTH = 2;
export const QUERY_PAUSE_MS = 200;
export const FOCUS_DELAY_MS = 20;

export const HINT_TEXT = 'Type two or more letters. Conversations, customers, and appointments show up here.';
export const SEARCHING_TEXT = 'Searching…';
export const NOTHING_TEXT = 'Nothing matches.';

/** The trimmed query when it is long enough to send, else null. */
export function sendableQuery(text: string): string | null {
  const trimmed = text.trim();
  return trimmed.length >= MIN_QUERY_LENGTH ? trimmed : null;
}

/** True for Ctrl+K or Cmd+K, in either case. */
export const isPaletteShortcut = (event: { key: string; ctrlKey: boolean; metaKey: boolean }) =>
  (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'k';

export interface SearchHits {
  conversations?: { id: string | number; customer_name?: string | null; summary?: string | null }[];
  customers?: { id: string | number; name?: string | null; phone?: string | null }[];
  appointments?: { id: string | number; customer_name?: string | null; service?: string | null }[];
}

export interface HitRow {
  key: string;
  title: string;
  detail: string;
  href: string;
}

export interface HitSection {
  heading: 'Conversations' | 'Customers' | 'Appointments';
  rows: HitRow[];
}

const titleOr = (value: unknown) => (typeof value === 'string' && value.trim() !== '' ? value : 'Customer');
const textOr = (value: unknown) => (typeof value === 'string' ? value : '');
const listOf = <T>(value: T[] | undefined): T[] => (Array.isArray(value) ? value : []);

/** The sections to show, in order, each only when it has rows. */
export function hitSections(hits: SearchHits): HitSection[] {
  const sections: HitSection[] = [
    {
      heading: 'Conversations',
      rows: listOf(hits.conversations).map((hit) => ({
        key: `c-${hit.id}`,
        title: titleOr(hit.customer_name),
        detail: textOr(hit.summary),
        href: conversationHref(hit.id),
      })),
    },
    {
      heading: 'Customers',
      rows: listOf(hits.customers).map((hit) => ({
        key: `p-${hit.id}`,
        title: titleOr(hit.name),
        detail: textOr(hit.phone),
        href: `${routePath('customers')}?q=${encodeURIComponent(textOr(hit.name))}`,
      })),
    },
    {
      heading: 'Appointments',
      rows: listOf(hits.appointments).map((hit) => ({
        key: `a-${hit.id}`,
        title: titleOr(hit.customer_name),
        detail: textOr(hit.service),
        href: routePath('appointments'),
      })),
    },
  ];
  return sections.filter((section) => section.rows.length > 0);
}
