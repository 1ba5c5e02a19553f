'use client';

import { dayListHeading, emptyDayText, itemCount, itemSubline, startLabel } from '@/lib/appointments/calendar';
import { riskReasons } from '@/lib/appointments/risk';
import { calendarItemKey } from '@/lib/calendar/normalise';
import type { CalendarEvent } from '@/lib/calendar/types';
import { cents } from '@/lib/format';
import { RiskBadge } from './risk-badge';
import { SourceBadge } from './source-badge';

export interface DayListProps {
  date: string;
  items: readonly CalendarEvent[];
  zone: string;
  onOpen(item: CalendarEvent): void;
}

/** The selected day's items under the grid; a row opens the item's card. */
export function DayList({ date, items, zone, onOpen }: DayListProps) {
  if (items.length === 0) {
    return (
      <section aria-label="Selected day" className="text-body text-ruvo-text-secondary">
        {emptyDayText(date)}
      </section>
    );
  }
  return (
    <section aria-label="Selected day" className="flex flex-col gap-2">
      <div className="flex items-baseline justify-between gap-3">
        <h3 className="ruvo-serif text-heading text-ruvo-text">{dayListHeading(date)}</h3>
        <span className="text-label text-ruvo-text-muted">{itemCount(items.length)}</span>
      </div>
      <ul className="ruvo-ledger flex flex-col">
        {items.map((item) => (
          <li key={calendarItemKey(item)} className="ruvo-ledger-row flex items-center gap-3 px-3 py-2">
            <button
              type="button"
              onClick={() => onOpen(item)}
              className="flex min-w-0 flex-1 items-center gap-3 text-left"
              data-item={calendarItemKey(item)}
            >
              <span className="w-20 shrink-0 text-label text-ruvo-text-secondary ruvo-tabular">
                {startLabel(item, zone)}
              </span>
              <span className="flex min-w-0 flex-1 flex-col">
                <span className="flex items-center gap-2">
                  <span className="truncate font-semibold text-ruvo-text">{item.title}</span>
                  <SourceBadge source={item.source} />
                </span>
                <span className="truncate text-body text-ruvo-text-secondary">{itemSubline(item)}</span>
              </span>
              {item.source === 'ruvo' && typeof item.estimated_value_cents === 'number' ? (
                <span className="text-body text-ruvo-text ruvo-tabular">{cents(item.estimated_value_cents)}</span>
              ) : null}
            </button>
            {item.source === 'ruvo' ? <RiskBadge risk={item.no_show_risk} reasons={riskReasons(item)} /> : null}
          </li>
        ))}
      </ul>
    </section>
  );
}
