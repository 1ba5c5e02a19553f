import { describe, expect, it } from 'vitest';
import { slugify } from './slug';

describe('slugify', () => {
  it.each([
    ['Drain Cleaning in Denver!', 'drain-cleaning-in-denver'],
    ['  --Joe’s A/C & Heat--  ', 'joe-s-a-c-heat'],
    ['Ünïcode only ü', 'n-code-only'],
    ['!!!', 'post-1234'],
    ['', 'post-1234'],
    ['a'.repeat(90), 'a'.repeat(80)],
  ])('%j → %j', (text, slug) => {
    expect(slugify(text, 1234)).toBe(slug);
  });
});
