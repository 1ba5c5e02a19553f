// The dashboard's navigation: the 21 entries in their four groups, which of them a role sees, which one is active,
// and whether the More list is open.
import { canOpenRoute } from '../auth/roles';
import { readStored, type KeyValueStorage } from '../page-storage';

export type NavGroup = 'Today' | 'Grow' | 'Account' | 'More';

export interface NavItem {
  readonly label: string;
  readonly href: string;
  readonly group: NavGroup;
}

export const NAV_ITEMS: readonly NavItem[] = [
  { label: 'Home', href: '/dashboard', group: 'Today' },
  { label: 'Conversations', href: '/dashboard/conversations', group: 'Today' },
  { label: 'Calendar', href: '/dashboard/appointments', group: 'Today' },
  { label: 'Customers', href: '/dashboard/customers', group: 'Grow' },
  { label: 'Website', href: '/dashboard/content', group: 'Grow' },
  { label: 'Settings', href: '/dashboard/settings', group: 'Account' },
  { label: 'Voice', href: '/dashboard/voice', group: 'More' },
  { label: 'Calls', href: '/dashboard/calls', group: 'More' },
  { label: 'Quotes', href: '/dashboard/quotes', group: 'More' },
  { label: 'Tickets', href: '/dashboard/tickets', group: 'More' },
  { label: 'Approvals', href: '/dashboard/approvals', group: 'More' },
  { label: 'Campaigns', href: '/dashboard/campaigns', group: 'More' },
  { label: 'Insights', href: '/dashboard/insights', group: 'More' },
  { label: 'Reviews', href: '/dashboard/reviews', group: 'More' },
  { label: 'Routes', href: '/dashboard/routes', group: 'More' },
  { label: 'Reports', href: '/dashboard/reports', group: 'More' },
  { label: 'Marketing', href: '/dashboard/marketing', group: 'More' },
  { label: 'Digest', href: '/dashboard/digest', group: 'More' },
  { label: 'Learning', href: '/dashboard/learning', group: 'More' },
  { label: 'Other businesses', href: '/dashboard/admin/roster', group: 'More' },
  { label: 'Help', href: '/dashboard/help', group: 'More' },
];

export const MAIN_NAV_GROUPS: readonly NavGroup[] = ['Today', 'Grow', 'Account'];

const TAB_TARGETS = new Set([
  '/dashboard',
  '/dashboard/conversations',
  '/dashboard/appointments',
  '/dashboard/voice',
  '/dashboard/reports',
]);

export const NAV_MORE_OPEN_KEY = 'ruvo-nav-more-open';

/** The guided tour finds its targets by this value: `nav-home` for Home, `nav-` and the last segment otherwise. */
export function tourAnchor(href: string): string {
  if (href === '/dashboard') return 'nav-home';
  return `nav-${href.split('/').filter(Boolean).at(-1)}`;
}

/** The path without a trailing slash (the export's addresses end in one). */
export function normalisePath(path: string): string {
  return path.length > 1 ? path.replace(/\/+$/, '') || '/' : path;
}

/** Home is active only on its own page; every other entry on its target and everything below it. */
export function isNavActive(href: string, path: string): boolean {
  const current = normalisePath(path);
  return href === '/dashboard' ? current === '/dashboard' : current.startsWith(href);
}

/** The entries the role sees, in table order. */
export function visibleNav(role: string | null | undefined): NavItem[] {
  return NAV_ITEMS.filter((item) => canOpenRoute(role, item.href));
}

/** The bottom tab bar's entries for the role. */
export function tabBarNav(role: string | null | undefined): NavItem[] {
  return visibleNav(role).filter((item) => TAB_TARGETS.has(item.href));
}

/** True when the path lies within one of the More targets. */
export function onMoreRoute(path: string): boolean {
  return NAV_ITEMS.some((item) => item.group === 'More' && isNavActive(item.href, path));
}

/** The stored More flag; a storage error reads as collapsed. */
export function readMoreOpen(storage: KeyValueStorage | null): boolean {
  return readStored(storage, NAV_MORE_OPEN_KEY) === '1';
}

export function storeMoreOpen(storage: KeyValueStorage | null, open: boolean): void {
  try {
    storage?.setItem(NAV_MORE_OPEN_KEY, open ? '1' : '0');
  } catch {
    // The flag is a convenience; the list still toggles for this page.
  }
}

/** A role as shown: lower-cased with a capital first letter. */
export function roleLabel(role: string | null | undefined, fallback = 'owner'): string {
  const text = (role || fallback).toLowerCase();
  return text.charAt(0).toUpperCase() + text.slice(1);
}
