'use client';

import { Download, Search } from 'lucide-react';
import { useCallback, useEffect, useRef, useState } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { ListPager } from '@/components/list-tools/list-pager';
import { useUrlQuery } from '@/components/list-tools/use-url-query';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import { cn } from '@/lib/cn';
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
import { routePath } from '@/lib/routes';
import { ConversationBulkBar, type BulkAction } from './conversation-bulk-bar';
import { ConversationRow } from './conversation-row';
import { ConversationsEmpty } from './conversations-empty';
import { LiveStrip } from './live-strip';

const TRY_AGAIN = 'Check your connection and try again.';

interface PageState {
  /** The filter the offset and the selection belong to: a new filter starts again at the top, nothing selected. */
  filter: string;
  offset: number;
  selected: readonly string[];
}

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

  const filter = JSON.stringify([search.debounced, bucket, mine]);
  const [page, setPage] = useState<PageState>({ filter, offset: 0, selected: [] });
  let current = page;
  if (page.filter !== filter) {
    current = { filter, offset: 0, selected: [] };
    setPage(current);
  }
  const { offset, selected } = current;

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

  const onSelect = useCallback((id: string, on: boolean) => {
    setPage((state) => {
      const without = state.selected.filter((entry) => entry !== id);
      return { ...state, selected: on ? [...without, id] : without };
    });
  }, []);
  const clearSelection = () => setPage((state) => ({ ...state, selected: [] }));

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
      const message = error instanceof ApiError || error instanceof Error ? error.message : '';
      toast({ kind: 'error', title: "Couldn't export", description: message || 'Try again in a moment.' });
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
      <div className="flex flex-wrap items-center gap-2" role="group" aria-label="Filter conversations">
        {BUCKETS.map((entry) => (
          <button
            key={entry.id}
            type="button"
            aria-pressed={bucket === entry.id}
            onClick={() => setBucket(entry.id)}
            className={cn(
              'min-h-9 rounded-full px-3 text-body',
              bucket === entry.id ? 'bg-ruvo-brass text-ruvo-bg' : 'bg-ruvo-surface text-ruvo-text-secondary',
            )}
          >
            {entry.label}
          </button>
        ))}
        {mineOffered ? (
          <button
            type="button"
            aria-pressed={mineOn}
            onClick={() => setMineOn((on) => !on)}
            className={cn(
              'min-h-9 rounded-full border px-3 text-body',
              mineOn ? 'border-ruvo-brass text-ruvo-brass' : 'border-ruvo-border-bright text-ruvo-text-secondary',
            )}
          >
            Mine
          </button>
        ) : null}
      </div>
      <label className="relative flex items-center">
        <Search aria-hidden="true" className="pointer-events-none absolute left-3 size-4 text-ruvo-text-muted" />
        <input
          type="search"
          aria-label="Search conversations"
          placeholder="Search by name or words…"
          value={search.raw}
          onChange={(event) => search.setQuery(event.target.value)}
          className="ruvo-field min-h-11 w-full pl-9 pr-3"
        />
      </label>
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
        <ListPager
          total={total}
          offset={offset}
          onOffset={(next) => setPage((state) => ({ ...state, offset: next }))}
        />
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
