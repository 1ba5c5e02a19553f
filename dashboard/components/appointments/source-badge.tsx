import { sourceLabel } from '@/lib/calendar/normalise';
import type { CalendarSource } from '@/lib/calendar/types';
import { cn } from '@/lib/cn';
import { ITEM_TONES } from './calendar-cell';

const TONE: Readonly<Record<CalendarSource, keyof typeof ITEM_TONES>> = {
  google_calendar: 'google',
  outlook_calendar: 'outlook',
  ruvo: 'ruvo',
};

/** "Google", "Outlook" or "Ruvo" in the source's tint. */
export function SourceBadge({ source }: { source: CalendarSource }) {
  return (
    <span className={cn('inline-flex rounded-full px-2 py-0.5 text-xs font-medium', ITEM_TONES[TONE[source]])}>
      {sourceLabel(source)}
    </span>
  );
}
