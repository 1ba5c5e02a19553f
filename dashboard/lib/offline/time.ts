// Times as the back end writes them: ISO-8601 texts relative to the injected clock.

import type { Clock } from './env';

export const HOUR_MS = 3_600_000;

export interface Times {
  nowMs(): number;
  nowIso(): string;
  /** Now plus `hours` (fractional or negative) as an ISO-8601 text. */
  hoursFromNow(hours: number): string;
}

export function createTimes(clock: Clock): Times {
  return {
    nowMs: () => clock.now(),
    nowIso: () => new Date(clock.now()).toISOString(),
    hoursFromNow: (hours) => new Date(clock.now() + hours * HOUR_MS).toISOString(),
  };
}
