import { CountUp } from '@/components/ui/count-up';
import type { CustomerSummary } from '@/lib/customers/types';
import { money } from '@/lib/format';

const dollars = (value: number) => money(Math.round(value));

/** The book's four figures, counting up as they arrive. */
export function CustomerFigures({ summary }: { summary: CustomerSummary }) {
  const figures = [
    { label: 'Total', value: summary.total },
    { label: 'VIPs', value: summary.vip },
    { label: 'New leads', value: summary.new_lead },
    { label: 'Lifetime value', value: Math.round(summary.lifetime_value_cents / 100), format: dollars },
  ];
  return (
    <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
      {figures.map((figure) => (
        <div key={figure.label} className="ruvo-glass flex flex-col gap-1 p-4" data-figure={figure.label}>
          <dt className="ruvo-eyebrow">{figure.label}</dt>
          <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">
            <CountUp value={figure.value} format={figure.format} />
          </dd>
        </div>
      ))}
    </dl>
  );
}
