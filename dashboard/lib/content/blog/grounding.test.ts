import { describe, expect, it } from 'vitest';
import { sectionMissingInputs } from './grounding';

describe('sectionMissingInputs', () => {
  const complete = { primary_city: 'Denver', niche: 'Plumbing', services: ['Drains'] };
  it.each([
    ['the profile gaps win', { niche: 'Plumbing', services: ['Drains'] }, ['trade'], ['city']],
    [
      'placeholders everywhere',
      { primary_city: 'Your City', niche: 'home service' },
      [],
      ['city', 'trade', 'services'],
    ],
    ['the server list when the profile is complete', complete, ['services', 'logo', 'city'], ['city', 'services']],
    ['a broken server list', complete, 'city', []],
  ])('%s', (_name, profile, server, missing) => {
    expect(sectionMissingInputs(profile, server)).toEqual(missing);
  });
});
