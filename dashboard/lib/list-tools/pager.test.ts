import { describe, expect, it } from 'vitest';
import { pagerView } from './pager';

describe('pager', () => {
  it.each([
    [0, 0, null],
    [50, 0, null],
    [undefined, 0, null],
    [51, 0, { label: 'Showing 1–50 of 51', previous: null, next: 50 }],
    [51, 50, { label: 'Showing 51–51 of 51', previous: 0, next: null }],
    [160, 100, { label: 'Showing 101–150 of 160', previous: 50, next: 150 }],
    [150, 100, { label: 'Showing 101–150 of 150', previous: 50, next: null }],
  ])('total %j at offset %j', (total, offset, view) => expect(pagerView(total, offset)).toEqual(view));
});
