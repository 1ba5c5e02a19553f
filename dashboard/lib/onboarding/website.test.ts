import { describe, expect, it } from 'vitest';
import { defaultDraft, emptyService, WIZARD_DEFAULT_HOURS, type OnboardingDraft } from './draft';
import { mergeWebsite, normaliseWebsiteUrl, websiteMessage } from './website';

const draft = (changes: Partial<OnboardingDraft> = {}): OnboardingDraft => ({ ...defaultDraft(), ...changes });
const named = (name: string) => ({ ...emptyService(), name });

describe('reading a website into the draft', () => {
  it.each([
    [' acme.test ', 'https://acme.test'],
    ['HTTP://acme.test', 'HTTP://acme.test'],
    ['https://acme.test/a', 'https://acme.test/a'],
  ])('reads %j as %j', (typed, url) => {
    expect(normaliseWebsiteUrl(typed)).toBe(url);
  });

  it('replaces an unnamed list with the website services, durations 60 when not positive', () => {
    const merged = mergeWebsite(draft(), {
      services: [
        { name: 'Leak repair', duration_minutes: 0 },
        { name: ' ' },
        { name: 'Water heater', price_cents: 50000 },
      ],
    });
    expect(merged.services).toEqual([
      { name: 'Leak repair', duration_minutes: 60, emergency: false, price_cents: null, source: 'website' },
      { name: 'Water heater', duration_minutes: 60, emergency: false, price_cents: 50000, source: 'website' },
    ]);
    expect(mergeWebsite(draft(), { services: [] }).services).toEqual(draft().services);
  });

  it('appends only services not yet named, in any case', () => {
    const merged = mergeWebsite(draft({ services: [named('Drain cleaning')] }), {
      services: [{ name: 'DRAIN CLEANING' }, { name: 'Sewer camera' }],
    });
    expect(merged.services.map((service) => service.name)).toEqual(['Drain cleaning', 'Sewer camera']);
  });

  it('takes the website hours only over the untouched default', () => {
    const hours = { monday: { open: '07:00', close: '19:00', closed: false } };
    const fresh = mergeWebsite(draft(), { hours });
    expect([fresh.hours.monday.open, fresh.hours.tuesday.open, fresh.hoursFromWebsite]).toEqual([
      '07:00',
      '08:00',
      true,
    ]);
    const edited = draft({
      hours: { ...WIZARD_DEFAULT_HOURS, friday: { open: '10:00', close: '14:00', closed: false } },
    });
    const kept = mergeWebsite(edited, { hours });
    expect([kept.hours.monday.open, kept.hours.friday.open, kept.hoursFromWebsite]).toEqual(['08:00', '10:00', false]);
  });

  it('appends FAQs with both texts unless the question is there, and fills phone and city only when blank', () => {
    const merged = mergeWebsite(draft({ faqs: [{ question: 'Do you work weekends?', answer: 'Yes' }] }), {
      faqs: [
        { question: ' DO YOU WORK WEEKENDS? ', answer: 'No' },
        { question: 'Licensed?', answer: ' Yes, fully. ' },
        { question: 'Empty?', answer: '' },
      ],
      phone: '303 555 0100',
      address: '12 Main St, Lakewood, Golden',
    });
    expect(merged.faqs).toEqual([
      { question: 'Do you work weekends?', answer: 'Yes' },
      { question: 'Licensed?', answer: 'Yes, fully.', source: 'website' },
    ]);
    expect([merged.businessPhone, merged.city]).toEqual(['303 555 0100', 'Golden']);
    expect(
      mergeWebsite(draft({ city: 'Denver', businessPhone: '1' }), { phone: '2', service_area: 'X' }),
    ).toMatchObject({
      city: 'Denver',
      businessPhone: '1',
    });
    expect(mergeWebsite(draft(), { service_area: 'Front Range', address: 'a, b' }).city).toBe('Front Range');
    expect(mergeWebsite(draft(), { address: 'Only one part' }).city).toBe('');
  });

  it.each([
    [
      { pages_fetched: 3, services: [{}, {}], faqs: [{}] },
      'Read 3 pages. 2 services and 1 FAQ are drafts — nothing is saved until you tap Go live.',
    ],
    [
      { pages_fetched: 2, services: [{}], faqs: [] },
      'Read 2 pages. 1 service and 0 FAQs are drafts — nothing is saved until you tap Go live.',
    ],
    [
      { pages_fetched: 1 },
      'Read your homepage. Review the drafts on the next steps — nothing is saved until you tap Go live.',
    ],
  ])('says %j', (preview, message) => {
    expect(websiteMessage(preview)).toBe(message);
  });
});
