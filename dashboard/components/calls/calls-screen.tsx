'use client';

import { Download } from 'lucide-react';
import Link from 'next/link';
import { useState } from 'react';
import useSWR, { type SWRConfiguration } from 'swr';
import { ListPager } from '@/components/list-tools/list-pager';
import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { useToast } from '@/components/ui/toast';
import { callRows, callsTotal } from '@/lib/calls/list';
import { callLogsPath } from '@/lib/calls/paths';
import type { CallLogPage } from '@/lib/calls/types';
import { fetchKey } from '@/lib/fetch-key';
import { exportCsv } from '@/lib/list-tools/export';
import { WAITING_STEPS } from '@/lib/next-step';
import { routePath } from '@/lib/routes';
import { CallRow } from './call-row';

const REFRESH_MS = 30_000;

// A failed read is tried again with the next refresh, for as long as the screen is open.
const READ: SWRConfiguration = {
  refreshInterval: REFRESH_MS,
  onErrorRetry: (_error, _key, _config, revalidate, options) => {
    setTimeout(() => void revalidate(options), REFRESH_MS);
  },
};

/** Every call Ruvo handled, 50 to a page, each opening to its recording, summary and transcript. */
export function CallsScreen() {
  const toast = useToast();
  const [offset, setOffset] = useState(0);
  const [open, setOpen] = useState<ReadonlySet<string>>(new Set());
  const list = useSWR<CallLogPage>(callLogsPath(offset), fetchKey, READ);
  const frame = { 'data-screen': 'calls', wide: true } as const;

  async function onExport() {
    try {
      await exportCsv('calls');
    } catch (error) {
      const message = error instanceof Error ? error.message : '';
      toast({ kind: 'error', title: "Couldn't export", description: message || 'Try again.' });
    }
  }

  const toggle = (id: string) =>
    setOpen((current) => {
      const next = new Set(current);
      if (!next.delete(id)) next.add(id);
      return next;
    });

  if (list.error) {
    return (
      <PageContainer {...frame}>
        <PageState
          kind="error"
          title="Couldn't load call logs"
          description="Check your connection. Ruvo stores every call securely in the meantime."
        />
      </PageContainer>
    );
  }
  if (list.data === undefined) {
    return (
      <PageContainer {...frame}>
        <ThinkingIndicator active steps={WAITING_STEPS.recording} />
        <PageState kind="loading" />
      </PageContainer>
    );
  }

  const rows = callRows(list.data);
  const total = callsTotal(list.data);
  return (
    <PageContainer {...frame}>
      <PageHeaderWithNext
        eyebrow="Call logs"
        title="Every call, on the record."
        kicker="A full history of inbound and outbound calls Ruvo has handled for your business."
        pathname={routePath('calls')}
        action={
          <>
            <Button kind="ghost" onClick={() => void onExport()}>
              <Download aria-hidden="true" className="size-4" />
              Export
            </Button>
            <span className="rounded-full bg-ruvo-surface-2 px-2.5 py-1 text-label text-ruvo-text-secondary">
              {total} calls
            </span>
          </>
        }
      />
      {total === 0 && rows.length === 0 ? (
        <EmptyStateCard
          title="No calls yet"
          description="When a customer reaches your Ruvo number — or you forward your shop line — the call appears here with a transcript."
          cta={
            <Link href={routePath('voice')} className="ruvo-button-primary inline-flex min-h-11 items-center px-4">
              Set up your phone
            </Link>
          }
        />
      ) : (
        <section aria-labelledby="calls-heading" className="flex flex-col gap-3">
          <h2 id="calls-heading" className="ruvo-eyebrow">
            Calls · {total}
          </h2>
          <ul className="ruvo-ledger flex flex-col">
            {rows.map((call) => (
              <CallRow key={call.id} call={call} open={open.has(call.id)} onToggle={toggle} />
            ))}
          </ul>
          <ListPager total={total} offset={offset} onOffset={setOffset} />
        </section>
      )}
    </PageContainer>
  );
}
