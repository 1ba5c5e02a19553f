import { describe, expect, it } from 'vitest';
import {
  filterIndustries,
  findIndustry,
  groupIndustries,
  industryMatches,
  noIndustryMatchText,
  type IndustryOption,
} from './industry-filter';

const industry = (slug: string, label: string, category: string, categoryLabel: string): IndustryOption => ({
  slug,
  label,
  category,
  categoryLabel,
  needsDescription: slug === 'other',
});

const CATALOGUE = [
  industry('plumbing', 'Plumbing', 'home_services', 'Home services'),
  industry('hvac', 'HVAC', 'home_services', 'Home services'),
  industry('dental', 'Dental', 'health', 'Health'),
  industry('auto_repair', 'Auto repair', 'auto', 'Auto'),
  industry('other', 'Other', 'other', 'Other'),
];

const shown = (query: string) =>
  filterIndustries(CATALOGUE, query).map((group) => [group.label, group.industries.map((i) => i.slug)]);

describe('industry filter', () => {
  it('groups by category in catalogue order', () => {
    expect(groupIndustries(CATALOGUE).map((group) => [group.category, group.label, group.industries.length])).toEqual([
      ['home_services', 'Home services', 2],
      ['health', 'Health', 1],
      ['auto', 'Auto', 1],
      ['other', 'Other', 1],
    ]);
  });

  it.each([
    [
      '',
      [
        ['Home services', ['plumbing', 'hvac']],
        ['Health', ['dental']],
        ['Auto', ['auto_repair']],
        ['Other', ['other']],
      ],
    ],
    [
      '   ',
      [
        ['Home services', ['plumbing', 'hvac']],
        ['Health', ['dental']],
        ['Auto', ['auto_repair']],
        ['Other', ['other']],
      ],
    ],
    ['  PLUMB ', [['Home services', ['plumbing']]]],
    ['hvac', [['Home services', ['hvac']]]],
    ['home serv', [['Home services', ['plumbing', 'hvac']]]],
    ['health', [['Health', ['dental']]]],
    ['auto repair', [['Auto', ['auto_repair']]]],
    ['zebra', []],
  ])('the query %j shows %j', (query, expected) => {
    expect(shown(query)).toEqual(expected);
  });

  it('matches a query with blanks through the slug', () => {
    // A label that does not contain the words leaves only the slug test to match.
    const renamed = industry('auto_repair', 'Mechanic', 'auto', 'Cars');
    expect(industryMatches(renamed, 'auto repair')).toBe(true);
    expect(industryMatches(renamed, 'auto  \t repair')).toBe(true);
    expect(industryMatches(renamed, 'auto-repair')).toBe(false);
  });

  it('words the empty result with the query in curly quotes', () => {
    expect(noIndustryMatchText(' zebra ')).toBe('No industries match “zebra”. Try “other” and describe the business.');
  });

  it('finds an industry by slug; empty and unknown slugs find none', () => {
    expect(findIndustry(CATALOGUE, 'dental')?.label).toBe('Dental');
    expect(findIndustry(CATALOGUE, '')).toBeUndefined();
    expect(findIndustry(CATALOGUE, 'dentist')).toBeUndefined();
  });
});

describe('the catalogue the picker offers', () => {
  it('holds every profession, grouped in the catalogue categories, with only "other" asking for a description', async () => {
    const { INDUSTRIES } = await import('./industries');
    expect(groupIndustries(INDUSTRIES).map((group) => group.label)).toEqual([
      'Home services',
      'Health',
      'Professional',
      'Tech',
      'Personal care',
      'Auto',
      'Other',
    ]);
    expect(INDUSTRIES.filter((entry) => entry.needsDescription).map((entry) => entry.slug)).toEqual(['other']);
    expect(filterIndustries(INDUSTRIES, 'auto repair').flatMap((group) => group.industries.map((i) => i.slug))).toEqual(
      ['auto_repair'],
    );
    expect(filterIndustries(INDUSTRIES, 'personal')[0]?.label).toBe('Personal care');
  });
});
