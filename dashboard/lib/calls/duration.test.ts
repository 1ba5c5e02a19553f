import { describe, expect, it } from 'vitest';
import { durationText } from './duration';

describe('call duration', () => {
  it.each([
    [59, '59s'],
    [60, '1m'],
    [61, '1m 1s'],
    [125, '2m 5s'],
    [120, '2m'],
    [3600, '60m'],
    [1, '1s'],
    [0, '—'],
    [null, '—'],
    [undefined, '—'],
    [Number.NaN, '—'],
    [-5, '—'],
  ])('%s reads %s', (seconds, expected) => {
    expect(durationText(seconds)).toBe(expected);
  });
});
