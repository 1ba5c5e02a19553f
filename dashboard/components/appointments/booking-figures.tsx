'use client';

import { CountUp } from '@/components/ui/count-up';
import type { BookingFigures as Figures } from '@/lib/appointments/records';
import { cn } from '@/lib/cn';

const dollars = (value: number) => `$${Math.round(value).toLocaleString('en-US')}`;

/** "On the books", "Est. revenue" and "May not show" over the bookings from an hour ago on. */
export function BookingFigures({ figures }: { figures: Figures }) {
  const cells: { label: string; value: number; format?: (value: number) => string; warn?: boolean }[] = [
    { label: 'On the books', value: figures.onTheBooks },
    { label: 'Est. revenue', value: figures.estimatedRevenue, format: dollars },
    { label: 'May not show', value: figures.mayNotShow, warn: figures.mayNotShow > 0 },
  ];
  return (
    <dl className="grid grid-cols-3 gap-3">
      {cells.map((cell) => (
        <div key={cell.label} className="ruvo-glass flex flex-col gap-1 p-4" data-figure={cell.label}>
          <dt className="ruvo-eyebrow">{cell.label}</dt>
          <dd className={cn('ruvo-serif text-large ruvo-tabular', cell.warn ? 'text-ruvo-warn' : 'text-ruvo-text')}>
            <CountUp value={cell.value} format={cell.format} />
          </dd>
        </div>
      ))}
    </dl>
  );
}
