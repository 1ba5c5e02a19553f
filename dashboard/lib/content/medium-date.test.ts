import { describe, expect, it } from 'vitest';
import { mediumDate } from './medium-date';

describe('mediumDate', () => {
  it.each([
    ['2026-12-16T10:00:00Z', 'Dec 16, 2026'],
    ['', ''],
    ['soon', ''],
  ])('%j reads %j', (iso, text) => {
    expect(mediumDate(iso, 'UTC')).toBe(text);
  });
});
