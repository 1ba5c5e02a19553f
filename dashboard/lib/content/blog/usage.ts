// The monthly allowance of automatic drafts.

const finite = (value: number) => Number.isFinite(value);

export function monthlyUsageLabel(used: number, limit: number): string {
  const shown = (value: number) => (finite(value) ? Math.max(0, value) : 0);
  return `${shown(used)} of ${shown(limit)} this month`;
}

/** How full the allowance is, 0 to 100. */
export function monthlyUsagePercent(used: number, limit: number): number {
  if (!finite(used) || !finite(limit) || limit <= 0) return 0;
  return Math.min(100, Math.max(0, (used / limit) * 100));
}

/** Whether the month's allowance is used up. */
export function monthlyLimitReached(used: number, limit: number): boolean {
  return used >= limit;
}

/** The month of a date in UTC as "YYYY-MM". */
export function periodKey(date: Date): string {
  return `${date.getUTCFullYear()}-${String(date.getUTCMonth() + 1).padStart(2, '0')}`;
}
