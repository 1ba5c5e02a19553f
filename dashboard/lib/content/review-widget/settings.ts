// The choices of the widget's look as the controls offer them. Stored settings are read through
// `normaliseReviewWidgetSettings` (../review-widget-settings).
import type { ReviewWidgetLayout, ReviewWidgetSettings, ReviewWidgetTheme } from '../types';

export const WIDGET_LAYOUTS: readonly ReviewWidgetLayout[] = ['carousel', 'grid', 'badge'];
export const WIDGET_THEMES: readonly ReviewWidgetTheme[] = ['light', 'dark'];

/** The slider for "Max reviews shown" stops here even though up to 50 may be stored. */
export const MAX_REVIEWS_SLIDER_TOP = 20;

/** Where the "Max reviews shown" slider stands for the stored value. */
export function maxReviewsSliderValue(settings: ReviewWidgetSettings): number {
  return Math.min(MAX_REVIEWS_SLIDER_TOP, settings.max_reviews);
}
