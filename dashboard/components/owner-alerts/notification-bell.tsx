'use client';

import { Bell } from 'lucide-react';
import Link from 'next/link';
import { useRouter } from 'next/navigation';
import { useEffect, useId, useRef, useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { api } from '@/lib/api';
import { cn } from '@/lib/cn';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { fetchKey } from '@/lib/fetch-key';
import { relativeTime } from '@/lib/format';
import {
  badgeText,
  BELL_KEY,
  BELL_REFRESH_MS,
  HOME_KEY,
  bellLabel,
  linkTarget,
  notificationTone,
  panelSummary,
  unreadCount,
  type NotificationItem,
  type NotificationList,
} from '@/lib/owner-alerts/bell';
import { routePath } from '@/lib/routes';

const TONE_DOT = {
  critical: 'bg-ruvo-crit',
  warning: 'bg-ruvo-warn',
  success: 'bg-ruvo-ok',
  neutral: 'bg-ruvo-info',
} as const;

const EMPTY_TEXT =
  'Ruvo will ping you here when something happens — new bookings, payment events, compliance flags, and staff activity.';

function useClickOutside(open: boolean, holder: React.RefObject<HTMLElement | null>, close: () => void) {
  useEffect(() => {
    if (!open) return;
    const onPointer = (event: PointerEvent) => {
      if (!holder.current?.contains(event.target as Node)) close();
    };
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') close();
    };
    document.addEventListener('pointerdown', onPointer);
    document.addEventListener('keydown', onKey);
    return () => {
      document.removeEventListener('pointerdown', onPointer);
      document.removeEventListener('keydown', onKey);
    };
  }, [open, holder, close]);
}

function Row({
  item,
  marking,
  onMark,
  onOpen,
}: {
  item: NotificationItem;
  marking: boolean;
  onMark: () => void;
  onOpen: (() => void) | null;
}) {
  const unread = item.is_read !== true;
  return (
    <li
      data-notification-row=""
      data-unread={unread ? '' : undefined}
      className={cn('flex gap-3 px-4 py-3', unread ? 'bg-white/[0.03]' : 'opacity-60')}
    >
      <span
        aria-hidden="true"
        data-tone={notificationTone(item.kind)}
        className={cn('mt-1.5 size-2 shrink-0 rounded-full', TONE_DOT[notificationTone(item.kind)])}
      />
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <p className={cn('text-body text-ruvo-text', unread && 'font-semibold')}>{item.title}</p>
        {item.body ? <p className="text-body text-ruvo-text-secondary">{item.body}</p> : null}
        <p className="text-label text-ruvo-text-muted">
          {relativeTime(item.created_at)}
          {item.source ? ` · ${item.source}` : ''}
        </p>
        <div className="flex gap-3">
          {onOpen ? (
            <button
              type="button"
              onClick={onOpen}
              className="text-label font-medium text-ruvo-brass hover:text-ruvo-text"
            >
              Open →
            </button>
          ) : null}
          {unread ? (
            <button
              type="button"
              onClick={onMark}
              disabled={marking}
              className="text-label text-ruvo-text-secondary hover:text-ruvo-text disabled:opacity-60"
            >
              Mark as read
            </button>
          ) : null}
        </div>
      </div>
    </li>
  );
}

/** The header's bell: the unread badge and a panel with the latest notifications. */
export function NotificationBell() {
  const [open, setOpen] = useState(false);
  const [markingId, setMarkingId] = useState<string | null>(null);
  const [markingAll, setMarkingAll] = useState(false);
  const pending = useRef({ one: false, all: false });
  const holder = useRef<HTMLDivElement>(null);
  const panelId = useId();
  const router = useRouter();
  const { mutate: revalidate } = useSWRConfig();
  const { data, mutate } = useSWR<NotificationList>(BELL_KEY, fetchKey, { refreshInterval: BELL_REFRESH_MS });
  const unread = unreadCount(data);
  const items = Array.isArray(data?.items) ? data.items : [];
  const badge = badgeText(unread);
  const close = useRef(() => setOpen(false)).current;
  useClickOutside(open, holder, close);

  const markOne = async (id: string) => {
    if (pending.current.one) return;
    pending.current.one = true;
    setMarkingId(id);
    try {
      await api.markNotificationRead(id);
      await mutate();
    } catch (error) {
      console.error('[notifications] mark read failed', error);
    } finally {
      pending.current.one = false;
      setMarkingId(null);
    }
  };

  const markAll = async () => {
    if (pending.current.all || unread <= 0) return;
    pending.current.all = true;
    setMarkingAll(true);
    try {
      await api.markAllNotificationsRead();
      await mutate();
      await revalidate(HOME_KEY);
    } catch (error) {
      console.error('[notifications] mark all read failed', error);
    } finally {
      pending.current.all = false;
      setMarkingAll(false);
    }
  };

  const opener = (item: NotificationItem) => {
    const target = linkTarget(item.link);
    if (!target) return null;
    return () => {
      setOpen(false);
      if (item.is_read !== true) void markOne(item.id);
      if (target.kind === 'app') router.push(target.path);
      else void openExternalUrl(target.url);
    };
  };

  return (
    <div ref={holder} className="relative">
      <button
        type="button"
        aria-label={bellLabel(unread)}
        aria-expanded={open}
        aria-controls={open ? panelId : undefined}
        onClick={() => setOpen((value) => !value)}
        className="relative flex size-10 items-center justify-center rounded-full text-ruvo-text-secondary hover:text-ruvo-text"
      >
        <Bell aria-hidden="true" className="size-5" />
        {badge ? (
          <span
            data-bell-badge=""
            className="absolute -right-0.5 -top-0.5 flex min-w-5 items-center justify-center rounded-full bg-ruvo-crit px-1 text-[11px] font-semibold leading-5 text-ruvo-text"
          >
            {badge}
          </span>
        ) : null}
      </button>
      {open ? (
        <div
          id={panelId}
          role="dialog"
          aria-label="Notifications"
          data-bell-panel=""
          className="ruvo-glass absolute right-0 top-12 z-(--z-drawer) flex max-h-[70vh] w-[min(24rem,calc(100vw-2rem))] flex-col shadow-lg"
        >
          <div className="flex items-center justify-between gap-3 border-b border-ruvo-rule px-4 py-3">
            <div className="flex flex-col">
              <p className="text-body font-semibold text-ruvo-text">Notifications</p>
              <p className="text-label text-ruvo-text-secondary" data-bell-summary="">
                {panelSummary(unread)}
              </p>
            </div>
            {unread > 0 ? (
              <button
                type="button"
                onClick={() => void markAll()}
                disabled={markingAll}
                className="text-label font-medium text-ruvo-brass hover:text-ruvo-text disabled:opacity-60"
              >
                Mark all read
              </button>
            ) : null}
          </div>
          {items.length === 0 ? (
            <p className="px-4 py-6 text-body text-ruvo-text-secondary">{EMPTY_TEXT}</p>
          ) : (
            <ul className="flex-1 divide-y divide-ruvo-rule overflow-y-auto">
              {items.map((item) => (
                <Row
                  key={item.id}
                  item={item}
                  marking={markingId !== null}
                  onMark={() => void markOne(item.id)}
                  onOpen={opener(item)}
                />
              ))}
            </ul>
          )}
          <Link
            href={routePath('notifications')}
            onClick={() => setOpen(false)}
            className="border-t border-ruvo-rule px-4 py-3 text-label font-medium text-ruvo-brass hover:text-ruvo-text"
          >
            See all notifications →
          </Link>
        </div>
      ) : null}
    </div>
  );
}
