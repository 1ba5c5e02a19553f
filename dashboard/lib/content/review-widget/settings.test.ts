import { describe, expect, it } from 'vitest';
import { normaliseReviewWidgetSettings } from '../review-widget-settings';
import { maxReviewsSliderValue } from './settings';

describe('maxReviewsSliderValue', () => {
  it.each([
    [25, 20],
    [80, 20],
    [7, 7],
  ])('%s stored stands at %s', (stored, slider) => {
    expect(maxReviewsSliderValue(normaliseReviewWidgetSettings({ max_reviews: stored }))).toBe(slider);
  });
});
