import { cn } from '@/lib/cn';
import { confidenceView, type ConfidenceBand } from '@/lib/conversations/trace';

const BANDS: Readonly<Record<ConfidenceBand, string>> = {
  high: 'from-ruvo-ok to-ruvo-brass',
  middle: 'from-ruvo-brass to-ruvo-brass-deep',
  low: 'from-ruvo-warn to-ruvo-crit',
};

/** How sure the agent was of its reply, as a bar and a percentage. */
export function ConfidenceMeter({ value }: { value: number }) {
  const { percent, band } = confidenceView(value);
  return (
    <span className="flex items-center gap-2">
      <span
        role="meter"
        aria-label="Ruvo's confidence"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={percent}
        data-band={band}
        className="h-1.5 w-24 overflow-hidden rounded-full bg-ruvo-surface-2"
      >
        <span className={cn('block h-full bg-linear-to-r', BANDS[band])} style={{ width: `${percent}%` }} />
      </span>
      <span className="text-label text-ruvo-text-secondary">{percent}%</span>
    </span>
  );
}
