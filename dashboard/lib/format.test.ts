import { describe, expect, it } from 'vitest';
import { age, cents, money, relativeTime, weekdayAtTime } from './format';

const NOW = Date.parse('2026-03-10T15:00:00Z');
const MIN = 60_000;
const at = (offsetMs: number) => new Date(NOW + offsetMs).toISOString();

describe('relativeTime', () => {
  it.each([
    ['nothing', null, '—'],
    ['an unreadable text', 'not a date', '—'],
    ['30 s ahead', at(30_000), 'just now'],
    ['30 s ago', at(-30_000), 'just now'],
    ['5 min ahead', at(5 * MIN), 'in 5 minutes'],
    ['1 min ago', at(-MIN), '1 minute ago'],
    ['59 min ago', at(-59 * MIN), '59 minutes ago'],
    ['60 min ago', at(-60 * MIN), '1 hour ago'],
    ['90 min ago (halves round upwards)', at(-90 * MIN), '1 hour ago'],
    ['90 min ahead (halves round upwards)', at(90 * MIN), 'in 2 hours'],
    ['120 min ago', at(-120 * MIN), '2 hours ago'],
    ['23 h ago', at(-23 * 60 * MIN), '23 hours ago'],
    ['36 h ahead', at(36 * 60 * MIN), 'in 2 days'],
    ['3 days ago', at(-72 * 60 * MIN), '3 days ago'],
    ['epoch milliseconds', NOW - 2 * 60 * MIN, '2 hours ago'],
  ])('%s', (_, value, expected) => {
    expect(relativeTime(value, NOW)).toBe(expected);
  });
});

describe('age', () => {
  it.each([
    ['nothing', undefined, 'never'],
    ['30 s old', at(-30_000), 'just now'],
    ['a moment ahead', at(90_000), 'just now'],
    ['59 min 59 s old (rounded down)', at(-(59 * MIN + 59_000)), '59 min ago'],
    ['60 min old', at(-60 * MIN), '1 h ago'],
    ['23 h 59 min old', at(-(24 * 60 - 1) * MIN), '23 h ago'],
    ['24 h old', at(-24 * 60 * MIN), '1 d ago'],
    ['71 h old', at(-71 * 60 * MIN), '2 d ago'],
  ])('%s', (_, value, expected) => {
    expect(age(value, NOW)).toBe(expected);
  });
});

describe('money', () => {
  it.each([
    ['123456 cents', 123456, { fromCents: true }, '$1,235'],
    ['123456 cents with cents', 123456, { fromCents: true, showCents: true }, '$1,234.56'],
    ['dollars', 1234.5, {}, '$1,235'],
    ['dollars with cents', 7, { showCents: true }, '$7.00'],
    ['compact', 1_250_000, { compact: true }, '$1M'],
    ['compact with cents', 123456, { fromCents: true, compact: true, showCents: true }, '$1.23K'],
    ['negative', -2500, { fromCents: true }, '-$25'],
    ['nothing', null, {}, '—'],
    ['not a number', Number.NaN, { fromCents: true }, '—'],
  ])('%s', (_, value, options, expected) => {
    expect(money(value, options)).toBe(expected);
  });

  it('formats cents as whole dollars in the shorthand', () => {
    expect([cents(123456), cents(99), cents(undefined)]).toEqual(['$1,235', '$1', '—']);
  });
});

describe('weekdayAtTime', () => {
  it.each([
    ['afternoon', '2026-03-10T20:05:00Z', 'America/New_York', 'Tuesday at 4:05 PM'],
    ['morning', '2026-03-10T14:05:00Z', 'UTC', 'Tuesday at 2:05 PM'],
    ['before noon', '2026-03-15T09:00:00Z', 'UTC', 'Sunday at 9:00 AM'],
    ['nothing', null, 'UTC', '—'],
  ])('%s', (_, value, zone, expected) => {
    expect(weekdayAtTime(value, zone)).toBe(expected);
  });
});
