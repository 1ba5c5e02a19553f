import { describe, expect, it } from 'vitest';
import { countUpValue } from './count-up';

describe('count-up', () => {
  it.each([
    [120, 0, 0],
    [120, 900, 120],
    [120, 5000, 120],
    [120, -10, 0],
    [Number.NaN, 300, 0],
    [-40, 900, -40],
  ])('shows %d after %d ms as %d', (target, elapsed, shown) => expect(countUpValue(target, elapsed)).toBe(shown));

  it('rises without passing the value, slowing near it', () => {
    const early = countUpValue(100, 300);
    const late = countUpValue(100, 600);
    expect(early).toBeGreaterThan(33);
    expect(late).toBeGreaterThan(early);
    expect(late).toBeLessThan(100);
    expect(late - early).toBeLessThan(early);
  });
});
