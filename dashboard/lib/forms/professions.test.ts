import { describe, expect, it } from 'vitest';
import {
  normaliseProfession,
  PROFESSION_ALIASES,
  PROFESSIONS,
  pluralWord,
  professionLabel,
  professionTerms,
} from './professions';

describe('professions', () => {
  it.each([
    ['Plumbers', 'plumbing'],
    ['  lawn care ', 'landscaping'],
    ['municipal-water', 'water_utility'],
    ['Real  Estate', 'real_estate'],
    ['HVAC', 'hvac'],
    ['astrology', ''],
    ['constructor', ''],
    ['', ''],
  ])('normalises %j to %j', (text, slug) => expect(normaliseProfession(text)).toBe(slug));

  it('maps every alias to a listed profession', () => {
    const slugs = new Set(PROFESSIONS.map((profession) => profession.slug));
    for (const slug of Object.values(PROFESSION_ALIASES)) expect(slugs.has(slug)).toBe(true);
    expect(PROFESSIONS.filter((profession) => profession.allowsDescription).map((p) => p.slug)).toEqual(['other']);
    for (const profession of PROFESSIONS) expect(profession.commonServices.length).toBeLessThanOrEqual(3);
  });

  it.each([
    ['dental', 'Dental'],
    ['mystery', 'mystery'],
  ])('labels %j as %j', (slug, label) => expect(professionLabel(slug)).toBe(label));

  it.each([
    ['veterinary', { appointment: 'appointment', customer: 'pet owner', provider: 'veterinarian' }],
    ['lawyer', { appointment: 'consultation', customer: 'client', provider: 'attorney' }],
    ['unknown', { appointment: 'appointment', customer: 'customer', provider: 'technician' }],
  ])('gives %j its words', (slug, terms) => expect(professionTerms(slug)).toEqual(terms));

  it.each([
    ['job', 'jobs'],
    ['patients', 'patients'],
    ['', ''],
    ['work order', 'work orders'],
  ])('writes the plural of %j as %j', (word, plural) => expect(pluralWord(word)).toBe(plural));
});
