'use client';

import { cn } from '@/lib/cn';
import { fromTwelveHour, minuteChoices, padTwo, toTwelveHour, TWELVE_HOURS, type Meridiem } from '@/lib/forms/time';

const SELECT = 'ruvo-field min-h-11 px-2 py-2 text-body disabled:cursor-not-allowed disabled:opacity-60';

/** A time of day picked as hour, minutes and AM/PM; every change writes the time as "HH:MM". */
export function TimeSelect({
  value,
  onChange,
  disabled,
  label,
  className,
}: {
  value: string;
  onChange: (value: string) => void;
  disabled?: boolean;
  label?: string;
  className?: string;
}) {
  const parts = toTwelveHour(value);
  const name = (part: string) => (label ? `${label} ${part.toLowerCase()}` : part);
  const aOrP = label ? `${label} AM or PM` : 'AM or PM';
  return (
    <span className={cn('inline-flex items-center gap-1', className)}>
      <select
        aria-label={name('Hour')}
        className={SELECT}
        disabled={disabled}
        value={parts.hour}
        onChange={(event) => onChange(fromTwelveHour({ ...parts, hour: Number(event.target.value) }))}
      >
        {TWELVE_HOURS.map((hour) => (
          <option key={hour} value={hour}>
            {hour}
          </option>
        ))}
      </select>
      <select
        aria-label={name('Minutes')}
        className={SELECT}
        disabled={disabled}
        value={parts.minute}
        onChange={(event) => onChange(fromTwelveHour({ ...parts, minute: Number(event.target.value) }))}
      >
        {minuteChoices(parts.minute).map((minute) => (
          <option key={minute} value={minute}>
            {padTwo(minute)}
          </option>
        ))}
      </select>
      <select
        aria-label={aOrP}
        className={SELECT}
        disabled={disabled}
        value={parts.meridiem}
        onChange={(event) => onChange(fromTwelveHour({ ...parts, meridiem: event.target.value as Meridiem }))}
      >
        <option value="AM">AM</option>
        <option value="PM">PM</option>
      </select>
    </span>
  );
}
