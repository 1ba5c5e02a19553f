// Times of day as the forms keep them ("HH:MM", 24-hour) and as owners read and pick them (12-hour with AM/PM).

export interface TimeOfDay {
  hour: number;
  minute: number;
}

export type Meridiem = 'AM' | 'PM';

export interface TwelveHourParts {
  hour: number;
  minute: number;
  meridiem: Meridiem;
}

const TIME = /^(\d{1,2}):(\d{2})$/;

/** "8:05" or "08:05" → {hour 8, minute 5}; null for anything else, hours past 23 or minutes past 59 included. */
export function parseTime(value: unknown): TimeOfDay | null {
  if (typeof value !== 'string') return null;
  const match = TIME.exec(value.trim());
  if (!match) return null;
  const hour = Number(match[1]);
  const minute = Number(match[2]);
  return hour <= 23 && minute <= 59 ? { hour, minute } : null;
}

const pad = (value: number) => String(value).padStart(2, '0');

/** "13:30" → "1:30 PM", "08:00" → "8 AM"; text that is no time is shown as typed. */
export function displayTime(value: string): string {
  const time = parseTime(value);
  if (!time) return typeof value === 'string' ? value.trim() : '';
  const { hour, minute, meridiem } = toTwelveHour(value);
  return minute === 0 ? `${hour} ${meridiem}` : `${hour}:${pad(minute)} ${meridiem}`;
}

/** The 12-hour parts of a stored time; a time that does not parse counts as 8 AM. */
export function toTwelveHour(value: string): TwelveHourParts {
  const { hour, minute } = parseTime(value) ?? { hour: 8, minute: 0 };
  return { hour: hour % 12 === 0 ? 12 : hour % 12, minute, meridiem: hour < 12 ? 'AM' : 'PM' };
}

const clampRound = (value: number, low: number, high: number) =>
  Math.min(high, Math.max(low, Math.round(Number.isFinite(value) ? value : low)));

/** The stored "HH:MM" of 12-hour parts: 12 AM is 00, 12 PM stays 12, 1–11 PM add 12. */
export function fromTwelveHour({ hour, minute, meridiem }: TwelveHourParts): string {
  const twelve = clampRound(hour, 1, 12) % 12;
  return `${pad(meridiem === 'PM' ? twelve + 12 : twelve)}:${pad(clampRound(minute, 0, 59))}`;
}

const QUARTERS = [0, 15, 30, 45];

/** The minutes offered for a time: the quarters, plus the time's own minute in its place when it is another. */
export function minuteChoices(current: number): number[] {
  return QUARTERS.includes(current) ? QUARTERS : [...QUARTERS, current].sort((a, b) => a - b);
}

/** The hours in the order a 12-hour picker lists them. */
export const TWELVE_HOURS = [12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11];

export const padTwo = pad;
