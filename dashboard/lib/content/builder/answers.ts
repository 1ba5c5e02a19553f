// The site builder's answers: how they are merged with the shop profile, the default each step falls back to,
// and what is sent to the page writer.

import type { ShopProfile } from '../types';
import {
  BUILDER_STEPS,
  DEFAULT_MAIN_COLOR,
  DEFAULT_BACKGROUND,
  mainButtonOf,
  PAGE_KINDS,
  vibeOf,
  type BuilderStep,
  type MainButton,
  type PageKind,
  type Vibe,
} from './catalogue';

export interface BuilderAnswers {
  businessName: string;
  trade: string;
  primaryCity: string;
  /** The main city first, then the other towns. */
  serviceAreaCities: string[];
  vibe: Vibe | '';
  primaryColor: string;
  accentColor: string;
  pages: PageKind[];
  cta: MainButton | '';
  logoDataUrl: string | null;
  photoDataUrls: string[];
}

export const EMPTY_ANSWERS: BuilderAnswers = {
  businessName: '',
  trade: '',
  primaryCity: '',
  serviceAreaCities: [],
  vibe: '',
  primaryColor: '',
  accentColor: '',
  pages: [],
  cta: '',
  logoDataUrl: null,
  photoDataUrls: [],
};

const PLACEHOLDER_NAMES = ['your business', 'your shop'];
const PREFIX = 'your business';

export function isPlaceholderName(name: string): boolean {
  return PLACEHOLDER_NAMES.includes(name.trim().toLowerCase());
}

const squeezed = (name: string) => name.toLowerCase().trim().replace(/\s+/g, ' ');
const wordsOf = (name: string) =>
  (name.toLowerCase().match(/[\p{L}\p{N}]+/gu) ?? []).filter((word) => word.length >= 3);

/** True when at least half (rounded up) of the profile name's words appear in the text. */
function sharesHalf(text: string, profileName: string): boolean {
  const words = wordsOf(text);
  const wanted = wordsOf(profileName);
  if (wanted.length === 0) return false;
  const matched = wanted.filter((word) =>
    words.some((other) => other === word || other.includes(word) || word.includes(other)),
  );
  return matched.length >= Math.ceil(wanted.length / 2);
}

/**
 * The name the builder should use. The profile's name wins over a blank or placeholder name, and over one that is
 * plainly the profile's name with something stuck around it (left over from an earlier placeholder); any other
 * name the owner typed stays.
 */
export function mergedBusinessName(builderName: string, profileName: string | undefined): string {
  const profile = (profileName ?? '').trim();
  if (builderName.trim() === '' || isPlaceholderName(builderName)) return profile || builderName;
  if (profile === '' || isPlaceholderName(profile)) return builderName;
  const builder = squeezed(builderName);
  const wanted = squeezed(profile);
  if (builder.includes(wanted) && builder.length > wanted.length) return profile;
  if (builder.startsWith(PREFIX)) {
    const rest = builder.slice(PREFIX.length).trim();
    if (rest === '' || sharesHalf(rest, profile)) return profile;
  }
  return builderName;
}

export function mergeWithProfile(answers: BuilderAnswers, profile: ShopProfile): BuilderAnswers {
  const primaryCity =
    answers.primaryCity.trim() === '' ? (profile.primary_city ?? answers.primaryCity) : answers.primaryCity;
  const towns =
    answers.serviceAreaCities.length === 0 && profile.primary_city ? [profile.primary_city] : answers.serviceAreaCities;
  return {
    ...answers,
    businessName: mergedBusinessName(answers.businessName, profile.business_name),
    trade: answers.trade.trim() === '' ? (profile.niche ?? answers.trade) : answers.trade,
    primaryCity,
    serviceAreaCities: towns,
  };
}

export function displayName(answers: BuilderAnswers): string {
  const name = answers.businessName.trim();
  return name === '' || isPlaceholderName(name) ? 'Your shop' : name;
}

/** What Next and Skip fill in for a step left empty. */
export function withStepDefault(step: BuilderStep, answers: BuilderAnswers, profile: ShopProfile): BuilderAnswers {
  switch (step) {
    case 'identity':
      return {
        ...answers,
        businessName: mergedBusinessName(answers.businessName, profile.business_name),
        trade: answers.trade.trim() === '' ? (profile.niche ?? '') : answers.trade,
      };
    case 'area': {
      const primaryCity = answers.primaryCity.trim() === '' ? (profile.primary_city ?? '') : answers.primaryCity;
      const towns = answers.serviceAreaCities.length === 0 && primaryCity ? [primaryCity] : answers.serviceAreaCities;
      return { ...answers, primaryCity, serviceAreaCities: towns };
    }
    case 'vibe':
      return answers.vibe ? answers : { ...answers, vibe: 'warm' };
    case 'colors':
      return answers.primaryColor
        ? answers
        : { ...answers, primaryColor: DEFAULT_MAIN_COLOR, accentColor: DEFAULT_BACKGROUND };
    case 'pages':
      return answers.pages.length > 0 ? answers : { ...answers, pages: PAGE_KINDS.map((page) => page.id) };
    case 'cta':
      return answers.cta ? answers : { ...answers, cta: 'call' };
    default:
      return answers;
  }
}

export function withAllDefaults(answers: BuilderAnswers, profile: ShopProfile): BuilderAnswers {
  return BUILDER_STEPS.reduce((current, step) => withStepDefault(step, current, profile), answers);
}

const sameTown = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/** The towns other than the main city, as the "Other towns" field shows them. */
export function otherTownsText(answers: BuilderAnswers): string {
  return otherTowns(answers.serviceAreaCities, answers.primaryCity).join(', ');
}

function otherTowns(towns: readonly string[], mainCity: string): string[] {
  return towns.filter((town) => !(mainCity.trim() !== '' && sameTown(town, mainCity)));
}

/** The stored list from what was typed: the main city first, then the typed towns other than it. */
export function townsFromText(text: string, mainCity: string): string[] {
  const typed = text
    .split(',')
    .map((town) => town.trim())
    .filter((town) => town !== '');
  const city = mainCity.trim();
  return city ? [city, ...otherTowns(typed, city)] : typed;
}

/** The towns after the main city changed: the new city first, the other towns kept. */
export function townsForCity(answers: BuilderAnswers, mainCity: string): string[] {
  const others = otherTowns(answers.serviceAreaCities, answers.primaryCity);
  const city = mainCity.trim();
  return city ? [city, ...otherTowns(others, city)] : others;
}

export interface StarterPackRequest {
  business_name: string;
  niche: string;
  primary_city: string;
  service_area_cities: string[];
  services: string[];
  tone: string;
  differentiators: string[];
}

/** Null when a basic is still missing after every default. */
export function starterPackRequest(answers: BuilderAnswers, profile: ShopProfile): StarterPackRequest | null {
  const full = withAllDefaults(answers, profile);
  const name = full.businessName.trim();
  const trade = full.trade.trim();
  const city = full.primaryCity.trim();
  if (name === '' || trade === '' || city === '') return null;
  const towns = full.serviceAreaCities.map((town) => town.trim()).filter((town) => town !== '');
  return {
    business_name: name,
    niche: trade,
    primary_city: city,
    service_area_cities: towns.length > 0 ? towns : [city],
    services: [...(profile.services ?? [])],
    tone: full.vibe ? vibeOf(full.vibe).tone : 'friendly',
    differentiators: [mainButtonOf(full.cta).differentiator],
  };
}
