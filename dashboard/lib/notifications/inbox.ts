// The notification inbox: the page it reads, and the texts of its badges and empty states.
import { DASHBOARD_API as D } from '../api/paths';
import { PAGE_SIZE } from '../list-tools/pager';

export const INBOX_PAGE = PAGE_SIZE;

export const inboxPath = (unreadOnly: boolean, offset: number): string =>
  `${D}/notifications?unread_only=${unreadOnly}&limit=${INBOX_PAGE}&offset=${Math.max(0, Math.floor(offset))}`;

const KIND_LABELS: Readonly<Record<string, string>> = { critical: 'Critical', warning: 'Warning', success: 'Success' };

export const kindLabel = (kind: unknown): string =>
  (typeof kind === 'string' && Object.hasOwn(KIND_LABELS, kind) ? KIND_LABELS[kind] : undefined) ?? 'Info';

export function inboxEmpty(unreadOnly: boolean): { title: string; description: string } {
  return unreadOnly
    ? { title: 'Nothing unread', description: "You're caught up.  Toggle to “All” to see history." }
    : {
        title: 'No notifications yet',
        description:
          'Ruvo will ping you here when something happens — new bookings, payment events, compliance flags, and staff activity.',
      };
}
