import { SectionCard } from '@/components/ui/card';
import { objectionBars } from '@/lib/reports/summary';
import type { ReportSummary } from '@/lib/reports/types';

const NONE =
  'No reasons tagged yet. After a few chats, you will see price, shopping around, ask a spouse, and call-back here.';

/** Why customers hesitated, and how often the chat still ended in a booking. */
export function ObjectionCard({ summary }: { summary: ReportSummary }) {
  const bars = objectionBars(summary);
  return (
    <SectionCard title="Why they paused">
      <div className="flex flex-col gap-3">
        <h3 className="ruvo-serif text-heading text-ruvo-text">What stopped the booking</h3>
        <p className="text-label text-ruvo-text-secondary">
          The first reason a customer gave, and how often that chat still ended in a booking. Empty until Ruvo has
          tagged conversations.
        </p>
        {bars.length === 0 ? (
          <p className="text-body text-ruvo-text-secondary">{NONE}</p>
        ) : (
          <ul className="flex flex-col gap-2">
            {bars.map((bar) => (
              <li key={bar.key} data-objection="" className="flex flex-col gap-1">
                <span className="text-body text-ruvo-text">{bar.label}</span>
                <span
                  role="meter"
                  aria-valuemin={0}
                  aria-valuemax={100}
                  aria-valuenow={Math.round(bar.value)}
                  aria-label={bar.label}
                  className="h-2 w-full overflow-hidden rounded-full bg-white/10"
                >
                  <span className="block h-full bg-ruvo-brass" style={{ width: `${bar.value}%` }} />
                </span>
              </li>
            ))}
          </ul>
        )}
      </div>
    </SectionCard>
  );
}
