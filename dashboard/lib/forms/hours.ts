// The weekly opening hours a business keeps: seven days, Monday first, each opening and closing at a 24-hour
// "HH:MM" time or closed all day.

export const WEEK_DAYS = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday'] as const;

export type WeekDay = (typeof WEEK_DAYS)[number];

export interface DayHours {
  open: string;
  close: string;
  closed: boolean;
}

export type BusinessHours = Record<WeekDay, DayHours>;

const WEEKDAY: DayHours = { open: '08:00', close: '17:00', closed: false };
const WEEKEND: DayHours = { open: '09:00', close: '13:00', closed: true };

/** A fresh copy of the default week: Monday to Friday 8 AM–5 PM, the weekend closed. */
export function defaultBusinessHours(): BusinessHours {
  return Object.fromEntries(
    WEEK_DAYS.map((day, index) => [day, { ...(index < 5 ? WEEKDAY : WEEKEND) }]),
  ) as BusinessHours;
}

const filled = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

/** Takes each day from `value` when it has both times and a closed flag; every other day keeps its default. */
export function normaliseBusinessHours(value: unknown): BusinessHours {
  const hours = defaultBusinessHours();
  if (!value || typeof value !== 'object' || Array.isArray(value)) return hours;
  const given = value as Record<string, unknown>;
  for (const day of WEEK_DAYS) {
    const entry = given[day];
    if (!entry || typeof entry !== 'object') continue;
    const { open, close, closed } = entry as Record<string, unknown>;
    if (filled(open) && filled(close) && typeof closed === 'boolean') hours[day] = { open, close, closed };
  }
  return hours;
}

/** "monday" → "Monday". */
export const dayName = (day: WeekDay) => day.charAt(0).toUpperCase() + day.slice(1);
