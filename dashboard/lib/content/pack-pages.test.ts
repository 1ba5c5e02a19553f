import { describe, expect, it } from 'vitest';
import { shownPages } from './pack-pages';
import type { StarterPack } from './types';

const pack = (kinds: string[]): StarterPack => ({
  client_id: 'c1',
  business_name: 'Ace',
  generated_at: '',
  page_count: kinds.length,
  pages: kinds.map((kind) => ({
    kind,
    title: kind,
    body: '',
    meta_description: '',
    target_keywords: [],
    word_count: 0,
  })),
});

describe('shownPages', () => {
  const all = ['homepage_hero', 'services', 'faq', 'about', 'service_areas'];
  it.each([
    [[], all],
    [['faq'], ['faq']],
    [
      ['local_area', 'homepage_hero'],
      ['homepage_hero', 'service_areas'],
    ],
    [['contact'], []],
  ])('chosen %j shows %j', (chosen, kinds) => {
    expect(shownPages(pack(all), chosen).map((page) => page.kind)).toEqual(kinds);
  });
});
