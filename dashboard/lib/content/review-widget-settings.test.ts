import { describe, expect, it } from 'vitest';
import { normaliseReviewWidgetSettings, REVIEW_WIDGET_DEFAULTS } from './review-widget-settings';

describe('normaliseReviewWidgetSettings', () => {
  it.each([
    ['nothing', null, {}],
    ['ratings rounded and held', { min_rating: 4.6, max_reviews: 99 }, { min_rating: 5, max_reviews: 50 }],
    ['low values held', { min_rating: -3, max_reviews: 0 }, { min_rating: 1, max_reviews: 1 }],
    ['numbers as texts take the default', { min_rating: '4', max_reviews: NaN }, {}],
    ['a short hex colour, trimmed', { accent_color: ' #AbC ' }, { accent_color: '#AbC' }],
    ['an 8-digit hex colour', { accent_color: '#11223344' }, { accent_color: '#11223344' }],
    ['a colour that is not hex', { accent_color: 'red;x' }, {}],
    ['known layout and theme', { layout: 'badge', theme: 'dark' }, { layout: 'badge', theme: 'dark' }],
    ['unknown layout and theme', { layout: 'list', theme: 'blue' }, {}],
    ['installed only when exactly true', { installed_on_ruvo_site: 'true' }, {}],
    ['installed', { installed_on_ruvo_site: true }, { installed_on_ruvo_site: true }],
  ])('%s', (_name, value, changes) => {
    expect(normaliseReviewWidgetSettings(value)).toEqual({ ...REVIEW_WIDGET_DEFAULTS, ...changes });
  });
});
