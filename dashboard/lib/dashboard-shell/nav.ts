// The dashboard's navigation: the 21 entries in their four groups, which of them a role sees, which one is active,
// and whether the More list is open.
import { canOpenRoute, ROLE_LABELS } from '../auth/roles';
import { readStored, type KeyValueStorage } from '../page-storage';
import { routePath, type RouteId } from '../routes';

export type NavGroup = 'Today' | 'Grow' | 'Account' | 'More';

export interface NavItem {
  readonly label: string;
  readonly href: string;
  readonly group: NavGroup;
}

const NAV_ROWS: readonly { label: string; route: RouteId; group: NavGroup }[] = [
  { label: 'Home', route: 'home', group: 'Today' },
  { label: 'Conversations', route: 'conversations', group: 'Today' },
  { label: 'Calendar', route: 'appointments', group: 'Today' },
  { label: 'Customers', route: 'customers', group: 'Grow' },
  { label: 'Website', route: 'content', group: 'Grow' },
  { label: 'Settings', route: 'settings', group: 'Account' },
  { label: 'Voice', route: 'voice', group: 'More' },
  { label: 'Calls', route: 'calls', group: 'More' },
  { label: 'Quotes', route: 'quotes', group: 'More' },
  { label: 'Tickets', route: 'tickets', group: 'More' },
  { label: 'Approvals', route: 'approvals', group: 'More' },
  { label: 'Campaigns', route: 'campaigns', group: 'More' },
  { label: 'Insights', route: 'insights', group: 'More' },
  { label: 'Reviews', route: 'reviews', group: 'More' },
  { label: 'Routes', route: 'routes', group: 'More' },
  { label: 'Reports', route: 'reports', group: 'More' },
  { label: 'Marketing', route: 'marketing', group: 'More' },
  { label: 'Digest', route: 'digest', group: 'More' },
  { label: 'Learning', route: 'learning', group: 'More' },
  { label: 'Other businesses', route: 'admin-roster', group: 'More' },
  { label: 'Help', route: 'help', group: 'More' },
];

export const NAV_ITEMS: readonly NavItem[] = NAV_ROWS.map(({ label, route, group }) => ({
  label,
  href: routePath(route),
  group,
}));

export const MAIN_NAV_GROUPS: readonly NavGroup[] = ['Today', 'Grow', 'Account'];

const TAB_TARGETS = new Set((['home', 'conversations', 'appointments', 'voice', 'reports'] as const).map(routePath));

const HOME = routePath('home');

export const NAV_MORE_OPEN_KEY = 'ruvo-nav-more-open';

/** The guided tour finds its targets by this value: `nav-home` for Home, `nav-` and the last segment otherwise. */
export function tourAnchor(href: string): string {
  if (href === HOME) return 'nav-home';
  return `nav-${href.split('/').filter(Boolean).at(-1)}`;
}

/** The path without a trailing slash (the export's addresses end in one). */
export function normalisePath(path: string): string {
  return path.length > 1 ? path.replace(/\/+$/, '') || '/' : path;
}

/** Home is active only on its own page; every other entry on its target and everything below it. */
export function isNavActive(href: string, path: string): boolean {
  const current = normalisePath(path);
  return href === HOME ? current === HOME : current.startsWith(href);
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

/**
 * A role as shown: a staff role by its label ("Billing admin"), any other lower-cased with a capital first letter
 * and its underscores read as blanks. Anything that is not a role text shows the fallback's label.
 */
export function roleLabel(role: unknown, fallback = 'owner'): string {
  const text = (typeof role === 'string' && role.trim() ? role.trim() : fallback).toLowerCase();
  if (Object.hasOwn(ROLE_LABELS, text)) return ROLE_LABELS[text as keyof typeof ROLE_LABELS];
  const words = text.replace(/_+/g, ' ');
  return words.charAt(0).toUpperCase() + words.slice(1);
}
