'use client';
// Three figures linking to where they come from: the week's booked value, active threads and reviews asked.
import Link from 'next/link';
import { CountUp } from '@/components/ui/count-up';
import { routePath } from '@/lib/routes';

const FIGURE_MS = 1_100;
const dollars = (value: number) => `$${Math.round(value).toLocaleString('en-US')}`;

export function FigureCards({
  weekDollars,
  activeThreads,
  reviewsAsked,
}: {
  weekDollars: number;
  activeThreads: number;
  reviewsAsked: number;
}) {
  const figures = [
    { label: 'Last 7 days (est.)', value: weekDollars, format: dollars, href: routePath('appointments') },
    { label: 'Active threads', value: activeThreads, format: undefined, href: routePath('conversations') },
    { label: 'Reviews asked', value: reviewsAsked, format: undefined, href: routePath('reports') },
  ];
  return (
    <div className="grid gap-4 md:grid-cols-3">
      {figures.map((figure) => (
        <Link
          key={figure.label}
          href={figure.href}
          data-figure={figure.label}
          className="ruvo-glass flex flex-col gap-1 p-5 hover:brightness-110"
        >
          <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
            {figure.label}
          </span>
          <CountUp
            value={figure.value}
            format={figure.format}
            duration={FIGURE_MS}
            className="ruvo-serif ruvo-tabular text-3xl text-ruvo-text"
          />
        </Link>
      ))}
    </div>
  );
}
