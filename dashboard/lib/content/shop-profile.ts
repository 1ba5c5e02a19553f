// What the site builder and the blog know about the shop: the onboarding answers, overridden key by key by the
// settings record where it has a value.

import type { ShopProfile } from './types';

function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

function serviceList(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value
    .map((item) => text(item !== null && typeof item === 'object' ? (item as { name?: unknown }).name : item))
    .filter((name) => name !== '');
}

function profileOf(fields: Record<keyof ShopProfile, unknown>): ShopProfile {
  const profile: ShopProfile = {};
  for (const key of ['business_name', 'niche', 'primary_city', 'tone'] as const) {
    const value = text(fields[key]);
    if (value) profile[key] = value;
  }
  const services = serviceList(fields.services);
  if (services.length > 0) profile.services = services;
  return profile;
}

function parsed(onboardingText: string | null): Record<string, unknown> {
  if (!onboardingText) return {};
  try {
    const value: unknown = JSON.parse(onboardingText);
    return value !== null && typeof value === 'object' && !Array.isArray(value)
      ? (value as Record<string, unknown>)
      : {};
  } catch {
    return {};
  }
}

/** `onboardingText` is what local storage holds under the onboarding key; `settings` the settings record's fields. */
export function shopProfile(onboardingText: string | null, settings: unknown): ShopProfile {
  const answers = parsed(onboardingText);
  const record = (settings !== null && typeof settings === 'object' ? settings : {}) as Record<string, unknown>;
  return {
    ...profileOf({
      business_name: answers.businessName,
      niche: answers.niche,
      primary_city: answers.city,
      services: answers.services,
      tone: answers.tone,
    }),
    ...profileOf({
      business_name: record.business_name,
      niche: record.primary_profession,
      primary_city: record.city,
      services: record.services,
      tone: undefined,
    }),
  };
}
