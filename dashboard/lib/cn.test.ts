import { describe, expect, it } from 'vitest';
import { cn } from './cn';

describe('cn', () => {
  it.each([
    [['a', false, null, undefined, 'b'], 'a b'],
    [[{ on: true, off: false }, ['x', ['y']]], 'on x y'],
    [['px-2 py-1', 'px-4'], 'py-1 px-4'],
    [['text-label text-ruvo-text', 'text-body'], 'text-ruvo-text text-body'],
    [['text-ruvo-text', 'text-ruvo-brass text-label'], 'text-ruvo-brass text-label'],
  ])('%j -> %j', (inputs, expected) => {
    expect(cn(...inputs)).toBe(expected);
  });
});
