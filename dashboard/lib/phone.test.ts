import { describe, expect, it } from 'vitest';
import { telHref } from './phone';

describe('phone links', () => {
  it.each([
    ['+1 (555) 010-0199', 'tel:+15550100199'],
    ['555.010.0199', 'tel:5550100199'],
    ['  +44 20 7946 0958 ', 'tel:+442079460958'],
    ['1+2', 'tel:12'],
    ['+1 555;ext=9,javascript:x', 'tel:+15559'],
    ['call me', null],
    ['', null],
    [null, null],
    [15550100, null],
  ])('%j links as %j', (value, href) => expect(telHref(value)).toBe(href));
});
