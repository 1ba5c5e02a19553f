// How the review widget looks and what it shows. Stored settings may be partial or stale; every read goes through
// `normaliseWidgetSettings` so the screen and the saved copy always agree on the same ranges.

export type WidgetLayout = 'carousel' | 'grid' | 'badge';
export type WidgetTheme = 'light' | 'dark';

export interface ReviewWidgetSettings {
  min_rating: number;
  max_reviews: number;
  accent_color: string;
  layout: WidgetLayout;
  theme: WidgetTheme;
  installed_on_ruvo_site: boolean;
}

export const WIDGET_LAYOUTS: readonly WidgetLayout[] = ['carousel', 'grid', 'badge'];
export const WIDGET_THEMES: readonly WidgetTheme[] = ['light', 'dark'];

export const DEFAULT_WIDGET_SETTINGS: ReviewWidgetSettings = {
  min_rating: 1,
  max_reviews: 25,
  accent_color: '#0a84ff',
  layout: 'carousel',
  theme: 'light',
  installed_on_ruvo_site: false,
};

/** The slider for "Max reviews shown" stops here even though up to 50 may be stored. */
export const MAX_REVIEWS_SLIDER_TOP = 20;

const HEX_COLOUR = /^#[0-9a-fA-F]{3,8}$/;

function rangedInteger(value: unknown, low: number, high: number, fallback: number): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return fallback;
  return Math.min(high, Math.max(low, Math.round(value)));
}

function oneOf<T extends string>(value: unknown, allowed: readonly T[], fallback: T): T {
  return typeof value === 'string' && (allowed as readonly string[]).includes(value) ? (value as T) : fallback;
}

/** Settings from any value: numbers rounded and held to their ranges, unknown choices and colours reset. */
export function normaliseWidgetSettings(value: unknown): ReviewWidgetSettings {
  const raw = value && typeof value === 'object' ? (value as Record<string, unknown>) : {};
  const colour = typeof raw.accent_color === 'string' ? raw.accent_color.trim() : '';
  return {
    min_rating: rangedInteger(raw.min_rating, 1, 5, DEFAULT_WIDGET_SETTINGS.min_rating),
    max_reviews: rangedInteger(raw.max_reviews, 1, 50, DEFAULT_WIDGET_SETTINGS.max_reviews),
    accent_color: HEX_COLOUR.test(colour) ? colour : DEFAULT_WIDGET_SETTINGS.accent_color,
    layout: oneOf(raw.layout, WIDGET_LAYOUTS, DEFAULT_WIDGET_SETTINGS.layout),
    theme: oneOf(raw.theme, WIDGET_THEMES, DEFAULT_WIDGET_SETTINGS.theme),
    installed_on_ruvo_site: raw.installed_on_ruvo_site === true,
  };
}

/** Where the "Max reviews shown" slider stands for the stored value. */
export function maxReviewsSliderValue(settings: ReviewWidgetSettings): number {
  return Math.min(MAX_REVIEWS_SLIDER_TOP, settings.max_reviews);
}
