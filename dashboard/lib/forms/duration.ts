// How long a service takes, in minutes: whole numbers from 5 to 480, typed freely and settled when the field is left.

export const DURATION_MIN = 5;
export const DURATION_MAX = 480;
export const DURATION_STEP = 5;
export const DEFAULT_DURATION = 60;

/** A typed duration: blank → `fallback`; a number is rounded and kept within 5..480; anything else → 60. */
export function parseDuration(text: string, fallback: number = DEFAULT_DURATION): number {
  if (text.trim() === '') return fallback;
  const value = Number(text);
  if (!Number.isFinite(value)) return DEFAULT_DURATION;
  return Math.min(DURATION_MAX, Math.max(DURATION_MIN, Math.round(value)));
}
