'use client';

import { Flame, PauseCircle, Send } from 'lucide-react';
import Link from 'next/link';
import { Button } from '@/components/ui/button';
import { Card } from '@/components/ui/card';
import { CountUp } from '@/components/ui/count-up';
import { Disclosure } from '@/components/ui/disclosure';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { cn } from '@/lib/cn';
import { outreachFigures, playbookLines, queueRows, queueTrailing } from '@/lib/marketing/outreach';
import { routePath } from '@/lib/routes';
import { useOutreach } from './use-outreach';

/** The state of outbound prospecting: pipeline figures, the outreach queue and what to do next. */
export function MarketingScreen() {
  const outreach = useOutreach();
  const { snapshot, leads, loading, error } = outreach;
  const figures = outreachFigures(snapshot, leads, loading);
  const rows = queueRows(leads);
  return (
    <PageContainer wide data-screen="marketing">
      <PageHeaderWithNext
        eyebrow="Marketing · Outreach"
        title="New customers, warmed up."
        kicker="Homeowners and businesses in your service area, scored and queued. Ruvo reaches out in your voice — every message tuned to win the booking."
        pathname={routePath('marketing')}
        nextHref={routePath('customers')}
        nextLabel="See customers"
      />
      {error !== null ? (
        <div data-outreach-error>
          <PageState
            kind="error"
            title="Couldn't load outreach"
            description={error}
            action={<Button onClick={outreach.reload}>Retry</Button>}
          />
        </div>
      ) : null}
      <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
        {figures.map((figure) => (
          <div key={figure.label} className="ruvo-glass flex flex-col gap-1 p-4" data-figure={figure.label}>
            <dt className="ruvo-eyebrow">{figure.label}</dt>
            <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">
              <CountUp value={figure.value} />
            </dd>
            <dd className="text-label text-ruvo-text-secondary" data-caption>
              {figure.caption}
            </dd>
          </div>
        ))}
      </dl>
      <section aria-labelledby="outreach-queue" className="flex flex-col gap-3">
        <div className="flex items-center justify-between gap-3">
          <h2 id="outreach-queue" className="ruvo-eyebrow">
            Outreach queue
          </h2>
          <span className="text-label text-ruvo-text-secondary" data-queue-trailing>
            {queueTrailing(snapshot.queue, loading)}
          </span>
        </div>
        {!loading && leads.length === 0 ? (
          <EmptyStateCard
            title="No leads in the queue yet."
            description="Import a spreadsheet of local businesses from Settings → Lead list. Ruvo scores each one and queues them here."
          />
        ) : (
          <ul className="ruvo-ledger flex flex-col">
            {rows.map((row) => (
              <li
                key={row.key}
                className="ruvo-ledger-row flex items-center gap-3 px-3 py-3"
                data-queue-row={row.label}
                data-state={row.paused ? 'paused' : 'in-flight'}
              >
                <span
                  className={cn(
                    'inline-flex shrink-0 items-center gap-1 rounded-full border px-2 py-0.5 text-label font-medium',
                    row.label === 'Hot'
                      ? 'border-ruvo-brass text-ruvo-brass'
                      : 'border-ruvo-border text-ruvo-text-secondary',
                  )}
                >
                  {row.label === 'Hot' ? <Flame aria-hidden="true" className="size-3" /> : null}
                  {row.label}
                </span>
                <span className="flex min-w-0 flex-1 flex-col">
                  <span className="truncate text-body text-ruvo-text">{row.business}</span>
                  <span className="text-label text-ruvo-text-secondary">
                    {row.place}
                    {` Score ${row.score}/100`}
                  </span>
                </span>
                {row.paused ? (
                  <PauseCircle aria-label="Paused" className="size-4 shrink-0 text-ruvo-text-muted" />
                ) : (
                  <Send aria-label="In flight" className="size-4 shrink-0 text-ruvo-brass" />
                )}
              </li>
            ))}
          </ul>
        )}
      </section>
      <Card tone="warm">
        <p className="ruvo-eyebrow">Today&apos;s playbook</p>
        <h2 className="ruvo-serif mt-1 text-heading text-ruvo-text">What Ruvo should do next</h2>
        <ul className="mt-3 flex list-disc flex-col gap-1.5 pl-5 text-body text-ruvo-text-secondary" data-playbook>
          {playbookLines(snapshot, leads).map((line) => (
            <li key={line}>{line}</li>
          ))}
        </ul>
      </Card>
      <Disclosure summary="Lead list import">
        <Card>
          <h3 className="text-body font-semibold text-ruvo-text">Lead list import</h3>
          <p className="mt-1 text-body text-ruvo-text-secondary">
            Drop a spreadsheet of local businesses — Ruvo scores and queues every row.
          </p>
          <Link
            href={routePath('settings-lead-list')}
            className="ruvo-button-primary mt-3 inline-flex min-h-11 items-center px-4 text-body"
          >
            Open importer
          </Link>
        </Card>
      </Disclosure>
    </PageContainer>
  );
}
