import { describe, expect, it } from 'vitest';
import { defaultDraft, type OnboardingDraft } from './draft';
import { setupSettingsBody } from './settings-body';
import { stateTimeZone } from './time-zones';

const draft = (changes: Partial<OnboardingDraft>): OnboardingDraft => ({ ...defaultDraft(), ...changes });

describe('the settings body of Go live', () => {
  it.each([
    ['Texas', 'America/Chicago'],
    ['tx', 'America/Chicago'],
    ['NewYork', 'America/New_York'],
    ['district of columbia', 'America/New_York'],
    ['DC', 'America/New_York'],
    ['Indiana', 'America/Indiana/Indianapolis'],
    ['Atlantis', undefined],
  ])('the state %s is in %s', (state, zone) => {
    expect(stateTimeZone(state)).toBe(zone);
  });

  it.each([
    ['the picked state', { cityState: 'Texas', browserTimezone: 'America/Denver' }, 'Europe/Paris', 'America/Chicago'],
    ['the draft zone without a state', { browserTimezone: 'America/Denver' }, 'Europe/Paris', 'America/Denver'],
    ['the system zone', { browserTimezone: ' ' }, 'Europe/Paris', 'Europe/Paris'],
    ['UTC at last', {}, null, 'UTC'],
  ])('takes %s as the zone', (_name, changes, system, zone) => {
    expect(setupSettingsBody(draft(changes), system).timezone).toBe(zone);
  });

  it('writes the picked city with its place and the defaults for a blank name', () => {
    const body = setupSettingsBody(draft({ city: ' Austin ', cityLat: 30.27, cityLng: -97.74, cityState: 'Texas' }));
    expect(body).toMatchObject({
      business_name: 'Your Business',
      city: 'Austin',
      service_area_lat: 30.27,
      service_area_lng: -97.74,
      timezone: 'America/Chicago',
      voice_gender: 'female',
      voice_id: 'heart',
    });
    expect(setupSettingsBody(draft({ cityLat: 1, cityLng: 2 }))).toMatchObject({
      service_area_lat: null,
      service_area_lng: null,
    });
  });

  it.each([
    ['555 0100', undefined],
    ['1 303 555 0100', '1 303 555 0100'],
    ['(303) 555-0100', '(303) 555-0100'],
    ['2 303 555 0100', undefined],
  ])('the business phone %j is sent as %j', (phone, sent) => {
    expect(setupSettingsBody(draft({ businessPhone: phone })).business_phone).toBe(sent);
  });

  it.each([
    ['robot', '', 'female', 'heart'],
    ['male', '', 'male', 'adam'],
    ['male', 'fenrir', 'male', 'fenrir'],
  ])('a gender %j with the voice %j saves %s / %s', (gender, voice, savedGender, savedVoice) => {
    const body = setupSettingsBody(draft({ voiceGender: gender as 'male', voiceId: voice }));
    expect([body.voice_gender, body.voice_id]).toEqual([savedGender, savedVoice]);
  });

  it('sends named services with durations held to 5..480 and prices only when set, optional texts only when filled', () => {
    const body = setupSettingsBody(
      draft({
        services: [
          { name: ' Drain cleaning ', duration_minutes: 2, emergency: true, price_cents: 12900 },
          { name: '  ', duration_minutes: 60, emergency: false, price_cents: null },
          { name: 'Remodel', duration_minutes: 900, emergency: false, price_cents: null },
          { name: 'Odd', duration_minutes: Number.NaN, emergency: false, price_cents: -1 },
        ],
        ownerAlertPhone: '  ',
        notificationEmail: ' me@x.test ',
        profession: 'plumbing',
        industryDescription: ' ',
      }),
    );
    expect(body.services).toEqual([
      { name: 'Drain cleaning', duration_minutes: 5, emergency: true, price_cents: 12900 },
      { name: 'Remodel', duration_minutes: 480, emergency: false },
      { name: 'Odd', duration_minutes: 60, emergency: false },
    ]);
    expect(body.notification_email).toBe('me@x.test');
    expect(body.primary_profession).toBe('plumbing');
    expect('owner_alert_phone' in body || 'industry_description' in body).toBe(false);
  });
});
