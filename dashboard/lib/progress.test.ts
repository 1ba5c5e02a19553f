import { describe, expect, it } from 'vitest';
import {
  barHeights,
  clockText,
  completionPercent,
  progressValue,
  secondsText,
  staggerDelay,
  stepIndex,
} from './progress';

describe('list and progress helpers', () => {
  it.each([
    [0, false, 0],
    [1, false, 0.06],
    [3, false, 0.18],
    [8, false, 0.48],
    [20, false, 0.48],
    [-2, false, 0],
    [5, true, 0],
  ])('stagger delay of item %i (reduced %s) is %f s', (index, reduced, expected) => {
    expect(staggerDelay(index, reduced)).toBe(expected);
  });

  it.each([
    [42, 42],
    [-5, 0],
    [140, 100],
    [Number.NaN, 0],
    [33.3, 33.3],
  ])('progress value %f -> %f', (value, expected) => {
    expect(progressValue(value)).toBe(expected);
  });

  it.each([
    [1500, '1.5s'],
    [0, '0.0s'],
    [1449, '1.4s'],
    [12_345, '12.3s'],
  ])('seconds text of %i ms', (ms, expected) => {
    expect(secondsText(ms)).toBe(expected);
  });

  it.each([
    [125, '2:05'],
    [59, '0:59'],
    [60, '1:00'],
    [3601.9, '60:01'],
  ])('clock text of %f s', (seconds, expected) => {
    expect(clockText(seconds)).toBe(expected);
  });

  it.each([
    [0, 700, 2, 0],
    [699, 700, 2, 0],
    [700, 700, 2, 1],
    [5000, 700, 2, 1],
    [5, 0, 10, 5],
    [100, 700, 0, 0],
    [100, 700, -3, 0],
  ])('step index at %i ms, steps of %i ms, %i steps', (elapsed, step, count, expected) => {
    expect(stepIndex(elapsed, step, count)).toBe(expected);
  });

  it.each([
    [[], 0],
    [[true, false, 1, 0], 50],
    [['a', 'b'], 100],
    [[null, undefined, ''], 0],
  ])('completion of %j is %f %', (entries, expected) => {
    expect(completionPercent(entries)).toBe(expected);
  });
});

describe('barHeights', () => {
  // The generator steps before each height: the first height comes from 7 * 1664525 + 1013904223, not from 7.
  it.each([
    [12, 7, [8, 10, 6, 7, 9, 8, 13, 9, 5, 6, 6, 4]],
    [5, 0, [6, 9, 6, 8, 8]],
    [4, 2 ** 32 - 1, [12, 12, 11, 5]],
    [0, 7, []],
  ])('%i heights from seed %i', (count, seed, expected) => {
    expect(barHeights(count, seed)).toEqual(expected);
  });

  it('defaults to seed 7 and keeps every height within 4..14', () => {
    const heights = barHeights(500);
    expect(heights.slice(0, 12)).toEqual(barHeights(12, 7));
    expect(Math.min(...heights)).toBe(4);
    expect(Math.max(...heights)).toBe(14);
  });
});
