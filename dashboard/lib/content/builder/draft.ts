// The half-finished wizard kept in local storage, so that it survives a restart. Whatever is stored is cleaned
// before use: another version or an unknown step starts afresh, and each answer is held to its kind.

import type { ShopProfile } from '../types';
import { EMPTY_ANSWERS, mergeWithProfile, type BuilderAnswers } from './answers';
import { isBuilderStep, isMainButton, isPageKind, isVibe, type BuilderStep } from './catalogue';

export const BUILDER_DRAFT_KEY = 'ruvo-website-builder-wizard-v1';
export const MAX_PHOTOS = 4;

export interface BuilderDraft {
  version: 1;
  stepId: BuilderStep;
  answers: BuilderAnswers;
}

export function freshDraft(profile: ShopProfile): BuilderDraft {
  return { version: 1, stepId: 'identity', answers: mergeWithProfile({ ...EMPTY_ANSWERS }, profile) };
}

function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  return '';
}

const list = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
const isDataUrl = (value: unknown): value is string => typeof value === 'string' && value.startsWith('data:');

export function cleanAnswers(value: unknown): BuilderAnswers {
  const raw = (value !== null && typeof value === 'object' ? value : {}) as Record<string, unknown>;
  return {
    businessName: asText(raw.businessName),
    trade: asText(raw.trade),
    primaryCity: asText(raw.primaryCity),
    serviceAreaCities: list(raw.serviceAreaCities)
      .map((town) => asText(town).trim())
      .filter((town) => town !== ''),
    vibe: isVibe(raw.vibe) ? raw.vibe : '',
    primaryColor: asText(raw.primaryColor),
    accentColor: asText(raw.accentColor),
    pages: list(raw.pages).filter(isPageKind),
    cta: isMainButton(raw.cta) ? raw.cta : '',
    logoDataUrl: isDataUrl(raw.logoDataUrl) ? raw.logoDataUrl : null,
    photoDataUrls: list(raw.photoDataUrls).filter(isDataUrl).slice(0, MAX_PHOTOS),
  };
}

export function readDraft(text: string | null, profile: ShopProfile): BuilderDraft {
  if (!text) return freshDraft(profile);
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    return freshDraft(profile);
  }
  const raw = (value !== null && typeof value === 'object' ? value : {}) as Record<string, unknown>;
  if (raw.version !== 1 || !isBuilderStep(raw.stepId)) return freshDraft(profile);
  return { version: 1, stepId: raw.stepId, answers: mergeWithProfile(cleanAnswers(raw.answers), profile) };
}
