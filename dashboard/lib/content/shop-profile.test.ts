import { describe, expect, it } from 'vitest';
import { shopProfile } from './shop-profile';

describe('shopProfile', () => {
  it.each([
    ['nothing anywhere', null, null, {}],
    ['unreadable onboarding text', '{"businessName"', { city: ' Denver ' }, { primary_city: 'Denver' }],
    [
      'onboarding answers, the settings winning where they have a value',
      JSON.stringify({ businessName: 'Old Name', city: 'Boulder', niche: 'plumber', tone: 'warm', services: ['A'] }),
      { business_name: 'New Name', city: '  ', services: [{ name: ' Drains ' }, '', 'Heaters'] },
      {
        business_name: 'New Name',
        primary_city: 'Boulder',
        niche: 'plumber',
        tone: 'warm',
        services: ['Drains', 'Heaters'],
      },
    ],
    ['the profession as the niche', null, { primary_profession: 'hvac' }, { niche: 'hvac' }],
  ])('%s', (_name, onboarding, settings, expected) => {
    expect(shopProfile(onboarding, settings)).toEqual(expected);
  });
});
