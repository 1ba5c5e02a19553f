import { describe, expect, it } from 'vitest';
import { parseDuration } from './duration';
import { displayTime, fromTwelveHour, minuteChoices, parseTime, toTwelveHour } from './time';

describe('times of day', () => {
  it.each([
    ['12:00', '12 PM'],
    ['00:30', '12:30 AM'],
    ['08:00', '8 AM'],
    [' 8:05 ', '8:05 AM'],
    ['20:30', '8:30 PM'],
    ['24:00', '24:00'],
    [' noon ', 'noon'],
  ])('shows %j as %j', (value, shown) => expect(displayTime(value)).toBe(shown));

  it.each([
    ['7:5', null],
    ['23:59', { hour: 23, minute: 59 }],
    ['12:60', null],
    ['123:00', null],
  ])('parses %j as %j', (value, time) => expect(parseTime(value)).toEqual(time));

  it.each([
    ['00:00', { hour: 12, minute: 0, meridiem: 'AM' }],
    ['12:00', { hour: 12, minute: 0, meridiem: 'PM' }],
    ['13:45', { hour: 1, minute: 45, meridiem: 'PM' }],
    ['later', { hour: 8, minute: 0, meridiem: 'AM' }],
  ])('splits %j into 12-hour parts', (value, parts) => expect(toTwelveHour(value)).toEqual(parts));

  it.each([
    [{ hour: 12, minute: 0, meridiem: 'AM' }, '00:00'],
    [{ hour: 12, minute: 0, meridiem: 'PM' }, '12:00'],
    [{ hour: 1, minute: 5, meridiem: 'PM' }, '13:05'],
    [{ hour: 11, minute: 59, meridiem: 'PM' }, '23:59'],
    [{ hour: 13.2, minute: 70, meridiem: 'AM' }, '00:59'],
    [{ hour: 0, minute: -3, meridiem: 'PM' }, '13:00'],
  ] as const)('writes %j as %j', (parts, value) => expect(fromTwelveHour(parts)).toBe(value));

  it.each([
    [0, [0, 15, 30, 45]],
    [10, [0, 10, 15, 30, 45]],
    [50, [0, 15, 30, 45, 50]],
  ])('offers minute %j among %j', (minute, choices) => expect(minuteChoices(minute)).toEqual(choices));
});

describe('durations', () => {
  it.each([
    ['3', 90, 5],
    ['500', 90, 480],
    ['', 90, 90],
    ['abc', 90, 60],
    ['47.6', 90, 48],
  ])('reads %j (before %j) as %j', (text, previous, minutes) => expect(parseDuration(text, previous)).toBe(minutes));

  it('falls back to 60 without a previous value', () => expect(parseDuration(' ')).toBe(60));
});
