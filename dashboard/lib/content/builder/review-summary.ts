// The last question's summary of what the pages will be written from.

import { professionLabel } from '../../forms/professions';
import type { ShopProfile } from '../types';
import { displayName, withAllDefaults, type BuilderAnswers } from './answers';
import { mainButtonOf, PAGE_KINDS, pageLabel, vibeOf } from './catalogue';

export interface SummaryRow {
  label: 'Shop' | 'Area' | 'Feel' | 'Button' | 'Pages' | 'Photos';
  value: string;
}

export function tradeLabel(trade: string): string {
  const slug = trade.trim();
  return slug === '' ? '' : professionLabel(slug);
}

/** All five pages (or none chosen) read as the full starter set. */
function pagesText(chosen: readonly string[]): string {
  if (chosen.length === 0 || PAGE_KINDS.every((page) => chosen.includes(page.id))) return 'Full starter set';
  return PAGE_KINDS.filter((page) => chosen.includes(page.id))
    .map((page) => pageLabel(page.id))
    .join(', ');
}

function photosText(answers: BuilderAnswers): string {
  const parts: string[] = [];
  if (answers.logoDataUrl) parts.push('Logo');
  const count = answers.photoDataUrls.length;
  if (count > 0) parts.push(`${count} ${count === 1 ? 'photo' : 'photos'}`);
  return parts.length > 0 ? parts.join(' · ') : 'None — that’s fine';
}

export function reviewSummary(answers: BuilderAnswers, profile: ShopProfile): SummaryRow[] {
  const full = withAllDefaults(answers, profile);
  const trade = tradeLabel(full.trade);
  const city = full.primaryCity.trim();
  const towns = full.serviceAreaCities.filter((town) => town.trim().toLowerCase() !== city.toLowerCase());
  return [
    { label: 'Shop', value: [displayName(full), trade].filter(Boolean).join(' · ') },
    { label: 'Area', value: [city, ...towns].filter(Boolean).join(', ') },
    { label: 'Feel', value: vibeOf(full.vibe).label },
    { label: 'Button', value: mainButtonOf(full.cta).label },
    { label: 'Pages', value: pagesText(answers.pages) },
    { label: 'Photos', value: photosText(full) },
  ];
}
