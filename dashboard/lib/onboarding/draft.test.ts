import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import {
  defaultDraft,
  DRAFT_KEY,
  fillBlanks,
  loadDraft,
  readStoredDraft,
  settingsPrefill,
  WIZARD_DEFAULT_HOURS,
  pickedCity,
  writeDraft,
} from './draft';

const LEGACY = 'ruvo-onboarding-wizard-v3';

describe('loading the draft', () => {
  it.each([
    ['nothing stored', {}, null],
    ['the new key', { [DRAFT_KEY]: '{"businessName":"New","stepIdx":5}', [LEGACY]: '{"businessName":"Old"}' }, 'New'],
    ['the legacy key when the new one is empty', { [DRAFT_KEY]: '{}', [LEGACY]: '{"businessName":"Old"}' }, 'Old'],
    [
      'the legacy key when the new one is unreadable',
      { [DRAFT_KEY]: '{oops', [LEGACY]: '{"businessName":"Old"}' },
      'Old',
    ],
    ['unreadable JSON everywhere', { [DRAFT_KEY]: 'nope', [LEGACY]: '[1,2' }, null],
    ['a list is no draft', { [DRAFT_KEY]: '[]' }, null],
  ])('%s', (_name, stored, name) => {
    expect(readStoredDraft(memoryStorage(stored))?.businessName ?? null).toBe(name);
  });

  it('merges hours day by day over the wizard default and keeps fields only of their kind', () => {
    const draft = readStoredDraft(
      memoryStorage({
        [DRAFT_KEY]: JSON.stringify({
          hours: { monday: { open: '07:00', close: '15:00', closed: false }, tuesday: { open: '', close: '1' } },
          services: [],
          faqs: [{ question: 'Q', answer: 'A', source: 'website' }],
          stepIdx: 12,
          calendarProvider: 'fax',
          voiceGender: 'robot',
          cityLat: 'north',
          industryDescription: 'x'.repeat(600),
        }),
      }),
    )!;
    expect(draft.hours.monday).toEqual({ open: '07:00', close: '15:00', closed: false });
    expect(draft.hours.tuesday).toEqual(WIZARD_DEFAULT_HOURS.tuesday);
    expect(draft.hours.saturday).toEqual({ open: '09:00', close: '13:00', closed: false });
    expect(draft.hours.sunday.closed).toBe(true);
    expect(draft.services).toEqual(defaultDraft().services);
    expect(draft.faqs).toEqual([{ question: 'Q', answer: 'A', source: 'website' }]);
    expect([draft.stepIdx, draft.calendarProvider, draft.voiceGender, draft.cityLat]).toEqual([
      0,
      'internal',
      'female',
      null,
    ]);
    expect(draft.industryDescription).toHaveLength(500);
  });

  it('round-trips what it writes, the step included', () => {
    const storage = memoryStorage();
    writeDraft(storage, { ...defaultDraft(), businessName: 'Acme', calendarProvider: 'calcom', stepIdx: 5 });
    expect(readStoredDraft(storage)).toMatchObject({ businessName: 'Acme', calendarProvider: 'calcom', stepIdx: 5 });
  });

  it('fills blanks from the identity, the finished answers, then the user, never over a typed value', () => {
    const storage = memoryStorage({
      [DRAFT_KEY]: JSON.stringify({ businessName: 'Typed Co', city: '' }),
      'ruvo-identity': JSON.stringify({ contactName: 'Ida', phone: '303 555 0100', timezone: 'America/Denver' }),
      'ruvo-onboarding-data': JSON.stringify({ businessName: 'Data Co', city: 'Golden', businessPhone: '1' }),
    });
    const draft = loadDraft(
      storage,
      { business_name: 'User Co', display_name: 'Ursula', email: 'u@x.test', phone: '720 555 0199' },
      'America/Chicago',
    );
    expect(draft).toMatchObject({
      businessName: 'Typed Co',
      contactName: 'Ida',
      city: 'Golden',
      businessPhone: '303 555 0100',
      notificationEmail: 'u@x.test',
      ownerAlertPhone: '720 555 0199',
      browserTimezone: 'America/Denver',
    });
  });

  it.each([
    ['the browser zone', 'America/Chicago', 'America/Chicago'],
    ['UTC without one', undefined, 'UTC'],
  ])('takes %s when the identity has no zone', (_name, zone, expected) => {
    expect(loadDraft(memoryStorage(), null, zone).browserTimezone).toBe(expected);
  });

  it('fills still-blank fields from the settings, skipping placeholder names', () => {
    const draft = fillBlanks(
      { ...defaultDraft(), notificationEmail: 'mine@x.test' },
      settingsPrefill({
        client: { name: 'Client Co' },
        settings: { business_name: 'Your Business', notification_email: 'a@x.test', owner_alert_phone: '555' },
      }),
    );
    expect([draft.businessName, draft.notificationEmail, draft.ownerAlertPhone]).toEqual([
      'Client Co',
      'mine@x.test',
      '555',
    ]);
  });
});

describe('picking a city', () => {
  it('keeps the label before its first comma, the place and the state', () => {
    expect(pickedCity({ label: 'Austin, Travis County, Texas', lat: 30.27, lng: -97.74, state: 'Texas' })).toEqual({
      city: 'Austin',
      cityLat: 30.27,
      cityLng: -97.74,
      cityState: 'Texas',
    });
  });
});
