import { describe, expect, it } from 'vitest';
import { settingsBlogProfile } from './profile';

describe('settingsBlogProfile', () => {
  it('reads the trade, city and service names of the settings record', () => {
    expect(
      settingsBlogProfile({
        settings: {
          primary_profession: ' plumbing ',
          city: 'Denver',
          services: ['Drains', { name: ' Heaters ' }, ' ', 3],
        },
      }),
    ).toEqual({ niche: 'plumbing', primary_city: 'Denver', services: ['Drains', 'Heaters'] });
  });

  it.each([undefined, {}, { settings: 'x' }])('%j gives an empty profile', (record) => {
    expect(settingsBlogProfile(record)).toEqual({ niche: '', primary_city: '', services: [] });
  });
});
