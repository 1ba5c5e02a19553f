import { describe, expect, it } from 'vitest';
import { localDate, localDateTime } from './local-time';

describe('local times', () => {
  it.each([
    ['2025-03-04T15:05:00Z', 'Mar 4, 2025, 3:05 PM'],
    ['nonsense', '—'],
    [null, '—'],
    ['', '—'],
  ])('%j with date and time is %j', (value, text) => {
    expect(localDateTime(value, 'UTC')).toBe(text);
  });

  it.each([
    ['2025-03-04T15:05:00Z', 'Mar 4, 2025'],
    ['last Tuesday', 'last Tuesday'],
    [undefined, '—'],
  ])('%j as a date is %j', (value, text) => {
    expect(localDate(value, 'UTC')).toBe(text);
  });
});
