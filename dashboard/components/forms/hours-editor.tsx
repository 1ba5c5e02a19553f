'use client';

import { dayName, WEEK_DAYS, type BusinessHours, type DayHours, type WeekDay } from '@/lib/forms/hours';
import { TimeSelect } from './time-select';

/** The week's opening hours, one row a day from Monday; a closed day's times stay as they were, greyed. */
export function HoursEditor({ value, onChange }: { value: BusinessHours; onChange: (value: BusinessHours) => void }) {
  const change = (day: WeekDay, patch: Partial<DayHours>) => onChange({ ...value, [day]: { ...value[day], ...patch } });
  return (
    <div className="flex flex-col gap-3">
      <p className="text-label text-ruvo-text-muted">
        Hours use 12-hour AM/PM. Tick Closed for days you do not take jobs.
      </p>
      {WEEK_DAYS.map((day) => {
        const name = dayName(day);
        const hours = value[day];
        return (
          <div key={day} data-day={day} className="flex flex-wrap items-center gap-2">
            <span className="w-28 text-body font-medium text-ruvo-text">{name}</span>
            <TimeSelect
              label={`${name} opening time`}
              value={hours.open}
              disabled={hours.closed}
              onChange={(open) => change(day, { open })}
            />
            <span aria-hidden="true" className="text-ruvo-text-muted">
              –
            </span>
            <TimeSelect
              label={`${name} closing time`}
              value={hours.close}
              disabled={hours.closed}
              onChange={(close) => change(day, { close })}
            />
            <label className="ml-2 inline-flex items-center gap-2 text-body text-ruvo-text-secondary">
              <input
                type="checkbox"
                aria-label={`Closed on ${name}`}
                checked={hours.closed}
                onChange={(event) => change(day, { closed: event.target.checked })}
              />
              Closed
            </label>
          </div>
        );
      })}
    </div>
  );
}
