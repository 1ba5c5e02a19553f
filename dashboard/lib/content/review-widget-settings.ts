// The review widget's look, always read through `normaliseReviewWidgetSettings`: stored and typed values may be
// out of range or of the wrong kind, and the loader script on the owner's site takes them as they are.

import type { ReviewWidgetLayout, ReviewWidgetSettings, ReviewWidgetTheme } from './types';

export const REVIEW_WIDGET_DEFAULTS: ReviewWidgetSettings = {
  min_rating: 1,
  max_reviews: 25,
  accent_color: '#0a84ff',
  layout: 'carousel',
  theme: 'light',
  installed_on_ruvo_site: false,
};

const LAYOUTS: readonly ReviewWidgetLayout[] = ['carousel', 'grid', 'badge'];
const THEMES: readonly ReviewWidgetTheme[] = ['light', 'dark'];
const ACCENT = /^#[0-9a-f]{3,8}$/i;

function held(value: unknown, low: number, high: number, fallback: number): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return fallback;
  return Math.min(high, Math.max(low, Math.round(value)));
}

function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return allowed.includes(value as T) ? (value as T) : fallback;
}

export function normaliseReviewWidgetSettings(value: unknown): ReviewWidgetSettings {
  const raw = (value !== null && typeof value === 'object' ? value : {}) as Record<string, unknown>;
  const accent = typeof raw.accent_color === 'string' ? raw.accent_color.trim() : '';
  return {
    min_rating: held(raw.min_rating, 1, 5, REVIEW_WIDGET_DEFAULTS.min_rating),
    max_reviews: held(raw.max_reviews, 1, 50, REVIEW_WIDGET_DEFAULTS.max_reviews),
    accent_color: ACCENT.test(accent) ? accent : REVIEW_WIDGET_DEFAULTS.accent_color,
    layout: oneOf(raw.layout, LAYOUTS, REVIEW_WIDGET_DEFAULTS.layout),
    theme: oneOf(raw.theme, THEMES, REVIEW_WIDGET_DEFAULTS.theme),
    installed_on_ruvo_site: raw.installed_on_ruvo_site === true,
  };
}
