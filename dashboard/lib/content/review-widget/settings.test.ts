import { describe, expect, it } from 'vitest';
import { DEFAULT_WIDGET_SETTINGS, maxReviewsSliderValue, normaliseWidgetSettings } from './settings';

describe('normaliseWidgetSettings', () => {
  it.each([
    ['nothing', undefined, {}],
    ['a list', [1, 2], {}],
    ['80 reviews', { max_reviews: 80 }, { max_reviews: 50 }],
    ['0 reviews', { max_reviews: 0 }, { max_reviews: 1 }],
    ['a colour word', { accent_color: 'blue' }, {}],
    ['a padded hex colour', { accent_color: ' #abc ' }, { accent_color: '#abc' }],
    ['nine hex digits', { accent_color: '#123456789' }, {}],
    ['rounded stars', { min_rating: 3.6 }, { min_rating: 4 }],
    ['too many stars', { min_rating: 9 }, { min_rating: 5 }],
    ['stars as text', { min_rating: '4' }, {}],
    ['infinite reviews', { max_reviews: Infinity }, {}],
    ['an unknown layout and theme', { layout: 'list', theme: 'sepia' }, {}],
    ['grid and dark', { layout: 'grid', theme: 'dark' }, { layout: 'grid', theme: 'dark' }],
    ['installed as text', { installed_on_ruvo_site: 'true' }, {}],
    ['installed', { installed_on_ruvo_site: true }, { installed_on_ruvo_site: true }],
  ])('%s', (_name, stored, changes) => {
    expect(normaliseWidgetSettings(stored)).toEqual({ ...DEFAULT_WIDGET_SETTINGS, ...changes });
  });
});

describe('maxReviewsSliderValue', () => {
  it.each([
    [25, 20],
    [80, 20],
    [7, 7],
  ])('%s stored stands at %s', (stored, slider) => {
    expect(maxReviewsSliderValue(normaliseWidgetSettings({ max_reviews: stored }))).toBe(slider);
  });
});
