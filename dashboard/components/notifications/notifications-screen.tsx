'use client';

import { useRouter } from 'next/navigation';
import { useRef, useState } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { FilterChips } from '@/components/list-tools/filter-chips';
import { ListPager } from '@/components/list-tools/list-pager';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { fetchKey } from '@/lib/fetch-key';
import { inboxEmpty, inboxPath, INBOX_PAGE } from '@/lib/notifications/inbox';
import {
  BELL_KEY,
  HOME_KEY,
  linkTarget,
  unreadCount,
  type NotificationItem,
  type NotificationList,
} from '@/lib/owner-alerts/bell';
import { InboxRow } from './inbox-row';

type Filter = 'all' | 'unread';

interface InboxPage extends NotificationList {
  total?: number;
}

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value > 0 ? value : 0);

/** Every notification the bell ever showed: filtered to unread, paged, and marked read. */
export function NotificationsScreen() {
  const toast = useToast();
  const router = useRouter();
  const { mutate: revalidate } = useSWRConfig();
  const [filter, setFilter] = useState<Filter>('all');
  const [offset, setOffset] = useState(0);
  const [marking, setMarking] = useState<ReadonlySet<string>>(new Set());
  const [clearing, setClearing] = useState(false);
  const clearingRef = useRef(false);

  const path = inboxPath(filter === 'unread', offset);
  const { data, error, mutate } = useSWR<InboxPage>(path, fetchKey);
  const unread = unreadCount(data);
  const items = Array.isArray(data?.items) ? data.items : [];
  const empty = inboxEmpty(filter === 'unread');

  // The bell and Home count the same notifications: they are brought up to date with the inbox.
  const refreshAll = async () => {
    await mutate();
    void revalidate(BELL_KEY);
    void revalidate(HOME_KEY);
  };

  const markRead = async (id: string) => {
    if (marking.has(id)) return;
    setMarking((now) => new Set(now).add(id));
    try {
      await api.markNotificationRead(id);
      await refreshAll();
    } catch (error) {
      toast({ kind: 'error', title: apiMessageOr(error, "Couldn't mark as read.") });
    } finally {
      setMarking((now) => {
        const next = new Set(now);
        next.delete(id);
        return next;
      });
    }
  };

  const markAll = async () => {
    if (clearingRef.current) return;
    clearingRef.current = true;
    setClearing(true);
    try {
      await api.markAllNotificationsRead();
      await refreshAll();
      toast({ kind: 'success', title: 'Cleared all notifications' });
    } catch (error) {
      toast({ kind: 'error', title: apiMessageOr(error, "Couldn't clear them.") });
    } finally {
      clearingRef.current = false;
      setClearing(false);
    }
  };

  const opener = (item: NotificationItem) => {
    const target = linkTarget(item.link);
    if (!target) return null;
    return () => {
      if (item.is_read !== true) void markRead(item.id);
      if (target.kind === 'app') router.push(target.path);
      else void openExternalUrl(target.url);
    };
  };

  return (
    <PageContainer data-screen="notifications">
      <PageHeader
        eyebrow="Inbox"
        title="Notifications"
        kicker="Everything Ruvo has pinged you about — payments, bookings, compliance alerts, and staff activity."
        actions={
          unread > 0 ? (
            <Button kind="ghost" disabled={clearing} onClick={() => void markAll()}>
              {clearing ? 'Clearing…' : 'Mark all read'}
            </Button>
          ) : null
        }
      />
      <div className="flex flex-wrap items-center justify-between gap-3">
        <FilterChips
          label="Show notifications"
          options={[
            { id: 'all', label: 'All' },
            { id: 'unread', label: `Unread (${unread})` },
          ]}
          value={filter}
          onChange={(next) => {
            setFilter(next);
            setOffset(0);
          }}
        />
        <span className="text-label text-ruvo-text-muted">Refreshes automatically</span>
      </div>
      {data === undefined && error ? (
        // The inbox names no failure of its own; without this the placeholder rows would stay for good.
        <PageState
          kind="error"
          title="Couldn't load notifications"
          description="Check your internet and try again."
          action={<Button onClick={() => void mutate()}>Try again</Button>}
        />
      ) : data === undefined ? (
        <div role="status" aria-label="Loading" className="flex flex-col gap-3">
          {[0, 1, 2].map((row) => (
            <Skeleton key={row} className="h-16" />
          ))}
        </div>
      ) : items.length === 0 ? (
        <PageState kind="empty" title={empty.title} description={empty.description} />
      ) : (
        <ul className="ruvo-ledger flex flex-col divide-y divide-ruvo-rule">
          {items.map((item) => (
            <InboxRow
              key={item.id}
              item={item}
              marking={marking.has(item.id)}
              onMark={() => void markRead(item.id)}
              onOpen={opener(item)}
            />
          ))}
        </ul>
      )}
      <ListPager total={count(data?.total)} limit={INBOX_PAGE} offset={offset} onOffset={setOffset} />
    </PageContainer>
  );
}
