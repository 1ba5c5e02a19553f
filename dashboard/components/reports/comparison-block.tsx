import { SectionCard } from '@/components/ui/card';
import { comparison } from '@/lib/reports/summary';
import type { ReportSummary } from '@/lib/reports/types';
import { WeeklyBars } from './weekly-bars';

const NOTE =
  'Modelled comparison. “Without Ruvo” assumes a fixed share of this revenue would have been captured anyway — it is not a measurement of what actually happened.';

/** What the service is worth: the modelled amounts without and with it, week by week and since signup. */
export function ComparisonBlock({ summary }: { summary: ReportSummary }) {
  const block = comparison(summary);
  return (
    <SectionCard title="With Ruvo · without Ruvo">
      <div className="flex flex-col gap-4" data-comparison="">
        <div className="flex flex-wrap items-start justify-between gap-3">
          <div className="flex flex-col gap-1">
            <h3 className="ruvo-serif text-heading text-ruvo-text">What Ruvo is worth to you.</h3>
            <p className="text-label text-ruvo-text-secondary">{NOTE}</p>
          </div>
          {block.badge ? (
            <p data-roi-badge="" className="flex flex-col rounded-(--radius-md) border border-ruvo-brass px-3 py-2">
              <span className="font-semibold text-ruvo-brass">{block.badge}</span>
              <span className="text-label text-ruvo-text-secondary">on your subscription</span>
            </p>
          ) : null}
        </div>
        <dl className="grid gap-3 md:grid-cols-2">
          <div className="ruvo-glass flex flex-col gap-1 p-4" data-figure="Without Ruvo">
            <dt className="ruvo-eyebrow">Without Ruvo</dt>
            <dd className="text-label text-ruvo-text-secondary">What you&apos;d capture on your own this week</dd>
            <dd className="ruvo-tabular text-heading text-ruvo-text">{block.without}</dd>
          </div>
          <div className="ruvo-glass-warm flex flex-col gap-1 p-4" data-figure="With Ruvo">
            <dt className="ruvo-eyebrow">With Ruvo</dt>
            <dd className="text-label text-ruvo-text-secondary">What Ruvo is recovering for you this week</dd>
            <dd className="ruvo-tabular text-heading text-ruvo-text">{block.with}</dd>
            {block.gain ? (
              <dd data-gain-pill="" className="self-start rounded-full bg-ruvo-ok/20 px-2 text-label text-ruvo-ok">
                {block.gain}
              </dd>
            ) : null}
          </div>
        </dl>
        <WeeklyBars weeks={block.weekly} />
        <p className="text-body text-ruvo-text">{block.sinceSignup}</p>
        <p className="text-label text-ruvo-text-muted">
          Baseline assumes 30% recapture without Ruvo — industry standard.
        </p>
      </div>
    </SectionCard>
  );
}
