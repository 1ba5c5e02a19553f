import { describe, expect, it } from 'vitest';
import { barHeights } from '../progress';
import { BAR_COUNT, BAR_SEED, readOut, recordingLength } from './player';

describe('recording length', () => {
  it.each([
    ['the logged length before the metadata', 42, undefined, 42],
    ['the audio once it knows its length', 42, 41.5, 41.5],
    ['the audio when nothing was logged', null, 3, 3],
    ['nothing at all', null, undefined, 0],
    ['the logged length over an empty recording', 42, 0, 42],
    ['the logged length over an unreadable one', 42, Number.NaN, 42],
    ['the logged length over a stream', 42, Number.POSITIVE_INFINITY, 42],
    ['0 when neither is a length', 0, Number.POSITIVE_INFINITY, 0],
  ])('takes %s', (_case, logged, audio, expected) => {
    expect(recordingLength(logged, audio)).toBe(expected);
  });
});

describe('read-out', () => {
  it.each([
    ['the length while paused at the start', 0, false, 42, '0:42'],
    ['the length of a longer call', 0, false, 125, '2:05'],
    ['the position while playing', 0, true, 125, '0:00'],
    ['the position while playing further on', 65.7, true, 125, '1:05'],
    ['the position when paused past the start', 12, false, 125, '0:12'],
    ['0:00 without any length', 0, false, 0, '0:00'],
  ])('shows %s', (_case, position, playing, length, expected) => {
    expect(readOut(position, playing, length)).toBe(expected);
  });
});

describe('recording bars', () => {
  it('are 18 fixed heights between 4 and 14 pixels', () => {
    const heights = barHeights(BAR_COUNT, BAR_SEED);
    expect(heights).toHaveLength(18);
    expect(heights).toEqual(barHeights(18, 11));
    for (const height of heights) expect(height).toBeGreaterThanOrEqual(4);
    for (const height of heights) expect(height).toBeLessThanOrEqual(14);
  });
});
