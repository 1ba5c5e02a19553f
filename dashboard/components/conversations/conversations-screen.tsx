'use client';

import { Download } from 'lucide-react';
import { useCallback, useEffect, useRef, useState } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { FilterChips } from '@/components/list-tools/filter-chips';
import { ListPager } from '@/components/list-tools/list-pager';
import { ListSearch } from '@/components/list-tools/list-search';
import { useListPage } from '@/components/list-tools/use-list-page';
import { useUrlQuery } from '@/components/list-tools/use-url-query';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import {
  BUCKETS,
  bulkUpdatedText,
  emptyCase,
  exportFilters,
  listHeading,
  listTotal,
  offersMine,
  roleKicker,
  type ConversationBucket,
} from '@/lib/conversations/list';
import { conversationsPath } from '@/lib/conversations/paths';
import type { ConversationList } from '@/lib/conversations/types';
import { fetchKey } from '@/lib/fetch-key';
import { exportCsv } from '@/lib/list-tools/export';
import { exportFailureToast } from '@/lib/list-tools/export-failure';
import { routePath } from '@/lib/routes';
import { ConversationBulkBar, type BulkAction } from './conversation-bulk-bar';
import { ConversationRow } from './conversation-row';
import { ConversationsEmpty } from './conversations-empty';
import { LiveStrip } from './live-strip';
import { MineToggle } from '@/components/list-tools/mine-toggle';

const TRY_AGAIN = 'Check your connection and try again.';

/** The inbox: every conversation of the workspace, filtered, searched and paged, with bulk actions. */
export function ConversationsScreen() {
  const toast = useToast();
  const role = useUser()?.role;
  const search = useUrlQuery('q', 300);
  const [bucket, setBucket] = useState<ConversationBucket>('all');
  const [mineOn, setMineOn] = useState(false);
  const settings = useDashboardSettings();
  const mineOffered = offersMine(settings.data?.staff_count);
  const mine = mineOn && mineOffered;
  useEffect(() => {
    if (!mineOffered && mineOn) setMineOn(false);
  }, [mineOffered, mineOn]);

  const { offset, selected, onSelect, clearSelection, setOffset } = useListPage(
    JSON.stringify([search.debounced, bucket, mine]),
  );

  const path = conversationsPath({ q: search.debounced, bucket, mine, offset });
  const list = useSWR<ConversationList>(path, fetchKey, { refreshInterval: 5_000 });
  const { mutate } = list;
  const shown = useRef(false);

  const [claiming, setClaiming] = useState<ReadonlySet<string>>(new Set());
  const claimingNow = useRef(new Set<string>());
  const onClaim = useCallback(
    async (id: string) => {
      if (claimingNow.current.has(id)) return;
      claimingNow.current.add(id);
      setClaiming(new Set(claimingNow.current));
      try {
        await api.claimConversation(id);
        toast({
          kind: 'info',
          title: "You're handling this now",
          description: 'Ruvo has stepped back and is watching.',
        });
        void mutate();
      } catch {
        toast({ kind: 'error', title: "Couldn't claim", description: TRY_AGAIN });
      } finally {
        claimingNow.current.delete(id);
        setClaiming(new Set(claimingNow.current));
      }
    },
    [mutate, toast],
  );

  const [bulkBusy, setBulkBusy] = useState(false);
  const bulkRunning = useRef(false);
  async function onBulk(action: BulkAction) {
    if (bulkRunning.current || selected.length === 0) return;
    bulkRunning.current = true;
    setBulkBusy(true);
    try {
      const reply = await api.bulkConversations<{ updated?: number }>({ ...action, ids: [...selected] });
      toast({ kind: 'success', title: bulkUpdatedText(reply?.updated) });
      clearSelection();
      void mutate();
    } catch {
      toast({ kind: 'error', title: "Couldn't update the selection", description: TRY_AGAIN });
    } finally {
      bulkRunning.current = false;
      setBulkBusy(false);
    }
  }

  async function onExport(ids?: readonly string[]) {
    try {
      await exportCsv('conversations', exportFilters(search.debounced, bucket, mine, ids));
    } catch (error) {
      toast(exportFailureToast(error));
    }
  }

  const loading = list.data === undefined && !list.error;
  // Only the first read takes the whole screen: later filters keep the search box (and its focus) in place.
  if (loading && !shown.current) return <PageState kind="loading" />;
  if (!loading && (list.error || !list.data)) {
    return (
      <PageContainer wide data-screen="conversations">
        <PageState
          kind="error"
          title="Couldn't load your conversations"
          description="Check your connection — Ruvo keeps the chat thread safe in the meantime."
          action={<Button onClick={() => void mutate()}>Try again</Button>}
        />
      </PageContainer>
    );
  }

  shown.current = true;
  const rows = Array.isArray(list.data?.conversations) ? list.data.conversations : [];
  const total = listTotal(list.data?.total);
  return (
    <PageContainer wide data-screen="conversations" className="pb-28">
      <PageHeaderWithNext
        eyebrow="Conversations"
        title="Every customer conversation."
        kicker={roleKicker(role)}
        pathname={routePath('conversations')}
        action={
          <Button kind="ghost" onClick={() => void onExport()}>
            <Download aria-hidden="true" className="size-4" />
            Export
          </Button>
        }
      />
      <FilterChips options={BUCKETS} value={bucket} onChange={setBucket} label="Filter conversations">
        {mineOffered ? <MineToggle on={mineOn} onToggle={() => setMineOn((on) => !on)} /> : null}
      </FilterChips>
      <ListSearch search={search} label="Search conversations" placeholder="Search by name or words…" />
      <LiveStrip />
      <section aria-labelledby="conversations-heading" className="flex flex-col gap-3">
        <h2 id="conversations-heading" className="ruvo-eyebrow">
          {listHeading(bucket, role, mine, total)}
        </h2>
        {loading ? (
          <PageState kind="loading" />
        ) : rows.length === 0 ? (
          <ConversationsEmpty kind={emptyCase(search.raw, bucket)} />
        ) : (
          <ul className="ruvo-ledger flex flex-col">
            {rows.map((row) => (
              <ConversationRow
                key={row.id}
                row={row}
                query={search.debounced}
                selected={selected.includes(row.id)}
                claiming={claiming.has(row.id)}
                onSelect={onSelect}
                onClaim={onClaim}
              />
            ))}
          </ul>
        )}
        <ListPager total={total} offset={offset} onOffset={setOffset} />
      </section>
      <ConversationBulkBar
        count={selected.length}
        busy={bulkBusy}
        onAction={(action) => void onBulk(action)}
        onExport={() => void onExport(selected)}
        onClear={clearSelection}
      />
    </PageContainer>
  );
}
