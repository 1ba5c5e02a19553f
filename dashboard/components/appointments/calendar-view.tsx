'use client';

import { ChevronLeft, ChevronRight } from 'lucide-react';
import { useCallback, useMemo, useState } from 'react';
import {
  calendarHeading,
  gridDays,
  itemsByDate,
  moveAnchor,
  navigationLabels,
  todayIn,
  WEEKDAYS,
  type CalendarMode,
} from '@/lib/appointments/calendar';
import type { CalendarEvent } from '@/lib/calendar/types';
import { cn } from '@/lib/cn';
import { Button } from '@/components/ui/button';
import { CalendarCell } from './calendar-cell';
import { DayList } from './day-list';
import { ItemDetailCard } from './item-detail-card';
import { SourceBadge } from './source-badge';

export interface CalendarViewProps {
  /** Bookings and events merged, in time order. */
  items: readonly CalendarEvent[];
  zone: string;
}

const MODES: readonly CalendarMode[] = ['month', 'week'];

/** The month or week grid in the calendar's zone, the selected day's list and an item's card. */
export function CalendarView({ items, zone }: CalendarViewProps) {
  const [mode, setMode] = useState<CalendarMode>('month');
  // Until the owner moves, the grid follows today (which the zone decides, and the zone may arrive later).
  const [anchorChoice, setAnchor] = useState<string | null>(null);
  const [selected, setSelected] = useState<string | null>(null);
  const [detail, setDetail] = useState<CalendarEvent | null>(null);

  const today = todayIn(zone, Date.now());
  const anchor = anchorChoice ?? today;
  const days = useMemo(() => gridDays(anchor, mode), [anchor, mode]);
  const byDate = useMemo(() => itemsByDate(items, zone), [items, zone]);
  const labels = navigationLabels(mode);
  const onSelect = useCallback((date: string) => setSelected(date), []);
  const closeDetail = useCallback(() => setDetail(null), []);

  return (
    <section aria-label="Calendar" className="flex flex-col gap-4">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <div className="flex items-center gap-2">
          <Button kind="ghost" aria-label={labels.previous} onClick={() => setAnchor(moveAnchor(anchor, mode, -1))}>
            <ChevronLeft aria-hidden="true" className="size-4" />
          </Button>
          <h2 className="ruvo-serif min-w-48 text-center text-heading text-ruvo-text">
            {calendarHeading(anchor, mode)}
          </h2>
          <Button kind="ghost" aria-label={labels.next} onClick={() => setAnchor(moveAnchor(anchor, mode, 1))}>
            <ChevronRight aria-hidden="true" className="size-4" />
          </Button>
          <Button
            kind="ghost"
            onClick={() => {
              setAnchor(today);
              setSelected(today);
            }}
          >
            Today
          </Button>
        </div>
        <div className="flex items-center gap-1" role="group" aria-label="Calendar range">
          {MODES.map((entry) => (
            <button
              key={entry}
              type="button"
              aria-pressed={mode === entry}
              onClick={() => setMode(entry)}
              className={cn(
                'min-h-9 rounded-full px-3 text-body',
                mode === entry ? 'bg-ruvo-brass text-ruvo-bg' : 'bg-ruvo-surface text-ruvo-text-secondary',
              )}
            >
              {entry}
            </button>
          ))}
        </div>
      </div>
      <div className="flex flex-wrap items-center gap-2 text-label text-ruvo-text-muted" aria-label="Legend">
        <SourceBadge source="ruvo" />
        <SourceBadge source="google_calendar" />
        <SourceBadge source="outlook_calendar" />
        <span>{zone}</span>
      </div>
      {items.length === 0 ? (
        <p className="text-body text-ruvo-text-secondary">
          Nothing scheduled. Booked jobs and connected calendar events will show here.
        </p>
      ) : null}
      <div className="grid grid-cols-7 gap-1" data-calendar-grid={mode}>
        {WEEKDAYS.map((weekday) => (
          <span key={weekday} className="px-1 text-xs text-ruvo-text-muted">
            {weekday}
          </span>
        ))}
        {days.map((day) => (
          <CalendarCell
            key={day.date}
            day={day}
            items={byDate[day.date]}
            mode={mode}
            zone={zone}
            today={day.date === today}
            selected={day.date === selected}
            onSelect={onSelect}
          />
        ))}
      </div>
      {selected ? <DayList date={selected} items={byDate[selected] ?? []} zone={zone} onOpen={setDetail} /> : null}
      {detail ? <ItemDetailCard item={detail} zone={zone} onClose={closeDetail} /> : null}
    </section>
  );
}
