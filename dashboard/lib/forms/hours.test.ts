import { describe, expect, it } from 'vitest';
import { dayName, defaultBusinessHours, normaliseBusinessHours, WEEK_DAYS } from './hours';

describe('business hours', () => {
  it('keeps the days Monday first, the weekend closed by default', () => {
    const hours = defaultBusinessHours();
    expect(Object.keys(hours)).toEqual([...WEEK_DAYS]);
    expect(hours.monday).toEqual({ open: '08:00', close: '17:00', closed: false });
    expect(hours.sunday).toEqual({ open: '09:00', close: '13:00', closed: true });
  });

  it.each([
    ['an empty Monday opening', { monday: { open: '', close: '18:00', closed: false } }, 'monday', '08:00'],
    ['a Monday without its closed flag', { monday: { open: '07:00', close: '18:00' } }, 'monday', '08:00'],
    ['a whole Tuesday', { tuesday: { open: '07:00', close: '18:00', closed: false } }, 'tuesday', '07:00'],
  ])('takes %s', (_, input, day, open) => {
    const hours = normaliseBusinessHours(input);
    expect(hours[day as 'monday'].open).toBe(open);
    const others = WEEK_DAYS.filter((other) => other !== day);
    for (const other of others) expect(hours[other]).toEqual(defaultBusinessHours()[other]);
  });

  it.each([null, 'x', [], 4])('gives the defaults for %j', (input) => {
    expect(normaliseBusinessHours(input)).toEqual(defaultBusinessHours());
  });

  it('writes day names capitalised', () => expect(dayName('wednesday')).toBe('Wednesday'));
});
