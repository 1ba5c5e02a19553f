import { describe, expect, it } from 'vitest';
import { isoWeekKey } from './iso-week';

describe('isoWeekKey', () => {
  it.each([
    ['2026-03-10', '2026-W11'],
    ['2021-01-03', '2020-W53'],
    ['2021-01-04', '2021-W01'],
    ['2024-12-30', '2025-W01'],
    ['2026-01-01', '2026-W01'],
    ['2027-01-01', '2026-W53'],
  ])('%s is in %s', (date, week) => {
    expect(isoWeekKey(date)).toBe(week);
  });
});
