import { describe, expect, it } from 'vitest';
import { monthlyLimitReached, monthlyUsageLabel, monthlyUsagePercent, periodKey } from './usage';

describe('monthly usage', () => {
  it.each([
    [2, 2, '2 of 2 this month', 100, true],
    [1, 2, '1 of 2 this month', 50, false],
    [-1, 2, '0 of 2 this month', 0, false],
    [3, 2, '3 of 2 this month', 100, true],
    [1, 0, '1 of 0 this month', 0, true],
    [Number.NaN, 2, '0 of 2 this month', 0, false],
  ])('%s of %s', (used, limit, label, percent, reached) => {
    expect(monthlyUsageLabel(used, limit)).toBe(label);
    expect(monthlyUsagePercent(used, limit)).toBe(percent);
    expect(monthlyLimitReached(used, limit)).toBe(reached);
  });

  it.each([
    ['2026-03-31T23:30:00-02:00', '2026-04'],
    ['2026-12-01T00:00:00Z', '2026-12'],
  ])('the month of %s is %s', (iso, key) => {
    expect(periodKey(new Date(iso))).toBe(key);
  });
});
