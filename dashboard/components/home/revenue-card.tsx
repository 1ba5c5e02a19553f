'use client';
// What Ruvo recovered this week: the hero figure and the three figures it is estimated from.
import { CountUp } from '@/components/ui/count-up';
import type { HomeSummary } from '@/lib/home/summary';
import { revenueEyebrow, revenueNote, tradeWords } from '@/lib/home/summary';

const HERO_MS = 1_400;
const dollars = (value: number) => `$${Math.round(value).toLocaleString('en-US')}`;

export function RevenueCard({ summary, profession, now }: { summary: HomeSummary; profession: unknown; now: number }) {
  const { terms } = tradeWords(profession);
  const figures: [string, number][] = [
    ['calls caught', summary.revenue.callsCaught],
    [`${terms} booked`, summary.revenue.appointmentsBooked],
    ['reviews asked', summary.revenue.reviewsRequested],
  ];
  return (
    <section aria-label="Recovered revenue" data-home-revenue className="ruvo-glass-warm flex flex-col gap-3 p-6">
      <p className="ruvo-eyebrow">{revenueEyebrow(now)}</p>
      <CountUp
        value={summary.revenue.recoveredDollars}
        format={dollars}
        duration={HERO_MS}
        className="ruvo-serif ruvo-tabular text-5xl text-ruvo-text"
      />
      <p className="text-body text-ruvo-text">in estimated revenue Ruvo recovered for {summary.businessName}.</p>
      <p className="text-label text-ruvo-text-muted">{revenueNote(profession)}</p>
      <dl className="grid grid-cols-3 gap-3">
        {figures.map(([label, value]) => (
          <div key={label} className="flex flex-col gap-0.5" data-figure={label}>
            <dd className="ruvo-tabular text-heading text-ruvo-text">
              <CountUp value={value} />
            </dd>
            <dt className="text-label text-ruvo-text-secondary">{label}</dt>
          </div>
        ))}
      </dl>
    </section>
  );
}
