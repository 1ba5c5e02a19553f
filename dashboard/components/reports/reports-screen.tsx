'use client';

import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { fetchKey } from '@/lib/fetch-key';
import { dollars, figure, reportKicker, showsTrend, trendPoints } from '@/lib/reports/summary';
import { REPORTS_KEY, type ReportSummary } from '@/lib/reports/types';
import { ComparisonBlock } from './comparison-block';
import { FigureTiles } from './figure-tiles';
import { ObjectionCard } from './objection-card';
import { TrendChart } from './trend-chart';

const wholeDollars = (value: number) => dollars(Math.round(value));

/** What the answering service is worth: money recovered, counts, hesitations and the modelled comparison. */
export function ReportsScreen() {
  const report = useSWR<ReportSummary>(REPORTS_KEY, fetchKey, { revalidateOnFocus: false });
  const { data, error, mutate } = report;

  if (data === undefined && !error) return <PageState kind="loading" />;
  if (error) {
    return (
      <PageContainer data-screen="reports">
        <PageState
          kind="error"
          title="Couldn't load reports"
          description="Check your internet and try again."
          action={<Button onClick={() => void mutate()}>Try again</Button>}
        />
      </PageContainer>
    );
  }
  if (!data || typeof data !== 'object') {
    return (
      <PageContainer data-screen="reports">
        <PageState
          kind="empty"
          title="Reports aren't ready yet."
          description="As soon as Ruvo handles conversations for your business, recovery numbers will show up here."
        />
      </PageContainer>
    );
  }

  return (
    <PageContainer wide data-screen="reports">
      <PageHeader eyebrow="This week" title="How the shop is doing." kicker={reportKicker(data)} />
      <FigureTiles
        tiles={[
          {
            label: 'Caught for you',
            value: figure(data.recovered_cents),
            format: wholeDollars,
            caption: `${dollars(data.investment_cents)} Ruvo bill this period`,
          },
          { label: 'Calls caught', value: figure(data.calls_caught) },
          { label: 'Jobs booked', value: figure(data.jobs_booked) },
          { label: 'Messages handled', value: figure(data.messages_handled) },
        ]}
      />
      <ObjectionCard summary={data} />
      <Disclosure summary="Trend and comparison">
        <div className="flex flex-col gap-(--space-section)">
          <FigureTiles
            tiles={[
              { label: 'Follow-ups', value: figure(data.follow_ups) },
              { label: 'Reviews asked', value: figure(data.reviews_asked) },
              { label: 'Reactivated', value: figure(data.customers_reactivated) },
            ]}
          />
          {showsTrend(data) ? <TrendChart points={trendPoints(data)} /> : null}
          <ComparisonBlock summary={data} />
        </div>
      </Disclosure>
    </PageContainer>
  );
}
