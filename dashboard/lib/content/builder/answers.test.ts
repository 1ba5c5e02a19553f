import { describe, expect, it } from 'vitest';
import {
  displayName,
  EMPTY_ANSWERS,
  mergedBusinessName,
  mergeWithProfile,
  otherTownsText,
  starterPackRequest,
  townsForCity,
  townsFromText,
  withStepDefault,
} from './answers';

const PROFILE = {
  business_name: 'Summit Plumbing LLC',
  niche: 'plumbing',
  primary_city: 'Denver',
  services: ['Drains'],
};

describe('mergedBusinessName', () => {
  it.each([
    ['', 'Summit Plumbing LLC', 'Summit Plumbing LLC'],
    [' your SHOP ', 'Summit Plumbing LLC', 'Summit Plumbing LLC'],
    ['Summit Plumbing', 'Summit Plumbing LLC', 'Summit Plumbing'],
    ['Your Business Summit Plumbing', 'Summit Plumbing LLC', 'Summit Plumbing LLC'],
    ['Your Business Summit', 'Summit Plumbing LLC', 'Your Business Summit'],
    ['Your Business', 'Summit Plumbing LLC', 'Summit Plumbing LLC'],
    ['The  summit plumbing llc  crew', 'Summit Plumbing LLC', 'Summit Plumbing LLC'],
    ['Ace Heating', 'Your Business', 'Ace Heating'],
    ['Ace Heating', undefined, 'Ace Heating'],
    ['', undefined, ''],
  ])('%j with the profile name %j gives %j', (builder, profile, expected) => {
    expect(mergedBusinessName(builder, profile)).toBe(expected);
  });
});

describe('merging with the profile', () => {
  it('fills the blanks and starts the towns with the profile city', () => {
    expect(mergeWithProfile({ ...EMPTY_ANSWERS }, PROFILE)).toMatchObject({
      businessName: 'Summit Plumbing LLC',
      trade: 'plumbing',
      primaryCity: 'Denver',
      serviceAreaCities: ['Denver'],
    });
    const typed = { ...EMPTY_ANSWERS, trade: 'hvac', primaryCity: 'Golden', serviceAreaCities: ['Golden', 'Aurora'] };
    expect(mergeWithProfile(typed, PROFILE)).toMatchObject({
      trade: 'hvac',
      primaryCity: 'Golden',
      serviceAreaCities: ['Golden', 'Aurora'],
    });
  });

  it.each([
    ['', 'Your shop'],
    ['your business', 'Your shop'],
    [' Ace ', 'Ace'],
  ])('shows %j as %j', (name, shown) => {
    expect(displayName({ ...EMPTY_ANSWERS, businessName: name })).toBe(shown);
  });
});

describe('step defaults', () => {
  it.each([
    ['vibe', {}, { vibe: 'warm' }],
    ['colors', {}, { primaryColor: '#d6b15a', accentColor: '#0a0f1e' }],
    ['colors', { primaryColor: '#123456' }, { primaryColor: '#123456', accentColor: '' }],
    ['pages', {}, { pages: ['homepage_hero', 'services', 'faq', 'about', 'local_area'] }],
    ['cta', {}, { cta: 'call' }],
    ['area', {}, { primaryCity: 'Denver', serviceAreaCities: ['Denver'] }],
    ['identity', {}, { businessName: 'Summit Plumbing LLC', trade: 'plumbing' }],
  ] as const)('%s from %j', (step, answers, expected) => {
    expect(withStepDefault(step, { ...EMPTY_ANSWERS, ...answers }, PROFILE)).toMatchObject(expected);
  });
});

describe('other towns', () => {
  it.each([
    [' Aurora, , Boulder ,Denver', 'Denver', ['Denver', 'Aurora', 'Boulder']],
    ['Aurora, Boulder', '', ['Aurora', 'Boulder']],
    ['', 'Denver', ['Denver']],
  ])('%j with the main city %j', (text, city, towns) => {
    expect(townsFromText(text, city)).toEqual(towns);
  });

  it('shows the towns other than the main city and keeps them when the city changes', () => {
    const answers = { ...EMPTY_ANSWERS, primaryCity: 'Denver', serviceAreaCities: ['Denver', 'Aurora', 'Boulder'] };
    expect(otherTownsText(answers)).toBe('Aurora, Boulder');
    expect(townsForCity(answers, 'Golden')).toEqual(['Golden', 'Aurora', 'Boulder']);
    expect(townsForCity(answers, 'Aurora')).toEqual(['Aurora', 'Boulder']);
  });
});

describe('the starter pack request', () => {
  it('from an empty wizard and a complete profile', () => {
    expect(starterPackRequest({ ...EMPTY_ANSWERS }, PROFILE)).toEqual({
      business_name: 'Summit Plumbing LLC',
      niche: 'plumbing',
      primary_city: 'Denver',
      service_area_cities: ['Denver'],
      services: ['Drains'],
      tone: 'friendly',
      differentiators: ['Call now — we pick up.'],
    });
  });

  it('from typed answers', () => {
    const answers = {
      ...EMPTY_ANSWERS,
      businessName: 'Ace',
      trade: 'hvac',
      primaryCity: 'Golden',
      serviceAreaCities: ['Golden', 'Aurora'],
      vibe: 'bold' as const,
      cta: 'quote' as const,
      pages: ['faq' as const],
    };
    expect(starterPackRequest(answers, {})).toMatchObject({
      service_area_cities: ['Golden', 'Aurora'],
      services: [],
      tone: 'casual',
      differentiators: ['Get a free quote.'],
    });
  });

  it.each([
    [{ trade: 'hvac', primaryCity: 'Golden' }],
    [{ businessName: 'Ace', primaryCity: 'Golden' }],
    [{ businessName: 'Ace', trade: 'hvac' }],
  ])('is missing a basic with %j and no profile', (answers) => {
    expect(starterPackRequest({ ...EMPTY_ANSWERS, ...answers }, {})).toBeNull();
  });
});
