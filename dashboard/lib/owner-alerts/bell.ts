// The notification bell's rules: the inbox record, the badge and header texts, and where a row's link may lead.
import { DASHBOARD_API } from '../api/paths';

export const BELL_KEY = '/v1/dashboard/notifications?limit=30';
export const BELL_REFRESH_MS = 30_000;

export interface NotificationItem {
  id: string;
  kind?: string;
  title?: string;
  body?: string;
  created_at?: string;
  source?: string;
  link?: string | null;
  is_read?: boolean;
}

export interface NotificationList {
  unread_count?: number;
  items?: NotificationItem[];
}

export type NotificationTone = 'critical' | 'warning' | 'success' | 'neutral';

export function notificationTone(kind: unknown): NotificationTone {
  return kind === 'critical' || kind === 'warning' || kind === 'success' ? kind : 'neutral';
}

export function unreadCount(list: NotificationList | undefined): number {
  const count = list?.unread_count;
  return typeof count === 'number' && Number.isFinite(count) && count > 0 ? Math.floor(count) : 0;
}

/** The badge on the bell: nothing at 0, "9+" above 9. */
export const badgeText = (unread: number): string | null => (unread <= 0 ? null : unread > 9 ? '9+' : String(unread));

export const bellLabel = (unread: number): string => (unread > 0 ? `${unread} unread notifications` : 'Notifications');

export const panelSummary = (unread: number): string => (unread > 0 ? `${unread} unread` : "You're all caught up");

export type LinkTarget = { kind: 'app'; path: string } | { kind: 'web'; url: string };

/**
 * Where a row's link leads: a path of this application (one leading "/", not "//" or "/\", which a browser reads
 * as another host) is opened in the page; an http(s) address goes to the system's browser; anything else gets no
 * link at all.
 */
export function linkTarget(link: unknown): LinkTarget | null {
  if (typeof link !== 'string') return null;
  const text = link.trim();
  if (/^\/(?![/\\])/.test(text)) return { kind: 'app', path: text };
  if (/^https?:\/\/\S/i.test(text)) {
    try {
      const url = new URL(text);
      return url.protocol === 'http:' || url.protocol === 'https:' ? { kind: 'web', url: url.href } : null;
    } catch {
      return null;
    }
  }
  return null;
}

/** The home summary's key: marking all read changes its counts. */
export const HOME_KEY = DASHBOARD_API;
