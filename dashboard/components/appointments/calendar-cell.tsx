'use client';

import { memo } from 'react';
import {
  cellItems,
  cellTitle,
  itemTone,
  startLabel,
  type CalendarMode,
  type GridDay,
  type ItemTone,
} from '@/lib/appointments/calendar';
import { calendarItemKey } from '@/lib/calendar/normalise';
import type { CalendarEvent } from '@/lib/calendar/types';
import { cn } from '@/lib/cn';

export const ITEM_TONES: Readonly<Record<ItemTone, string>> = {
  google: 'bg-[#4285F4]/15 text-[#8AB4F8]',
  outlook: 'bg-[#0078D4]/15 text-[#5EB3F6]',
  warn: 'bg-ruvo-warn/15 text-ruvo-warn',
  ruvo: 'bg-ruvo-brass-soft text-ruvo-brass',
};

export interface CalendarCellProps {
  day: GridDay;
  items: readonly CalendarEvent[] | undefined;
  mode: CalendarMode;
  zone: string;
  today: boolean;
  selected: boolean;
  onSelect(date: string): void;
}

/** What a cell draws from; a poll that brings the same bookings leaves every cell as it is. */
const itemsSignature = (items: readonly CalendarEvent[] | undefined) =>
  (items ?? []).map((item) => `${calendarItemKey(item)}|${item.starts_at}|${item.title}|${itemTone(item)}`).join('\n');

function sameCell(a: CalendarCellProps, b: CalendarCellProps): boolean {
  return (
    a.day.date === b.day.date &&
    a.day.dimmed === b.day.dimmed &&
    a.mode === b.mode &&
    a.zone === b.zone &&
    a.today === b.today &&
    a.selected === b.selected &&
    a.onSelect === b.onSelect &&
    (a.items === b.items || itemsSignature(a.items) === itemsSignature(b.items))
  );
}

/** One day of the grid: its number and its first items; pressing it selects the day. */
export const CalendarCell = memo(function CalendarCell({
  day,
  items,
  mode,
  zone,
  today,
  selected,
  onSelect,
}: CalendarCellProps) {
  const { shown, more } = cellItems(items, mode);
  return (
    <button
      type="button"
      data-date={day.date}
      aria-pressed={selected}
      aria-current={today ? 'date' : undefined}
      onClick={() => onSelect(day.date)}
      className={cn(
        'flex flex-col items-stretch gap-1 rounded-(--radius-md) border border-ruvo-border p-1.5 text-left align-top',
        mode === 'month' ? 'min-h-24' : 'min-h-48',
        day.dimmed && 'opacity-50',
        selected && 'ring-2 ring-ruvo-brass',
        'hover:bg-ruvo-surface/60',
      )}
    >
      <span
        className={cn(
          'inline-flex size-6 items-center justify-center self-start rounded-full text-xs',
          today ? 'bg-ruvo-brass font-semibold text-ruvo-bg' : 'text-ruvo-text-secondary',
        )}
      >
        {day.day}
      </span>
      {shown.map((item) => (
        <span
          key={calendarItemKey(item)}
          data-item={calendarItemKey(item)}
          data-tone={itemTone(item)}
          className={cn('truncate rounded px-1 py-0.5 text-xs', ITEM_TONES[itemTone(item)])}
        >
          {startLabel(item, zone)} · {cellTitle(item.title)}
        </span>
      ))}
      {more > 0 ? <span className="px-1 text-xs text-ruvo-text-muted">+{more} more</span> : null}
    </button>
  );
}, sameCell);
