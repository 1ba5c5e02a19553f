import { describe, expect, it } from 'vitest';
import { briefComplete, briefWithProfile, DEFAULT_BRIEF, minimumWordsFromInput } from './brief';

describe('the post brief', () => {
  it.each([
    ['50', 200],
    ['', 800],
    ['abc', 800],
    ['1500', 1500],
    ['1200.7', 1200],
  ])('typing %j stores %s', (typed, stored) => {
    expect(minimumWordsFromInput(typed)).toBe(stored);
  });

  it('fills only an empty niche and city from the profile', () => {
    const profile = { niche: 'Plumbing', primary_city: 'Denver' };
    expect(briefWithProfile(DEFAULT_BRIEF, profile)).toMatchObject({ niche: 'Plumbing', city: 'Denver' });
    expect(briefWithProfile({ ...DEFAULT_BRIEF, niche: 'HVAC' }, profile)).toMatchObject({
      niche: 'HVAC',
      city: 'Denver',
    });
    expect(briefWithProfile(DEFAULT_BRIEF, {})).toMatchObject({ niche: '', city: '' });
  });

  it.each([
    [{ niche: 'a', city: 'b', target_keyword: 'c' }, true],
    [{ niche: 'a', city: ' ', target_keyword: 'c' }, false],
  ])('%j complete: %s', (fields, complete) => {
    expect(briefComplete({ ...DEFAULT_BRIEF, ...fields })).toBe(complete);
  });
});
