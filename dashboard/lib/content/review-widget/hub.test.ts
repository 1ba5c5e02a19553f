import { describe, expect, it } from 'vitest';
import { widgetHubPart } from './hub';
import { REVIEW_WIDGET_DEFAULTS } from '../review-widget-settings';

describe('widgetHubPart', () => {
  it('reads the widget part of the hub', () => {
    const part = widgetHubPart({
      plan_tier: 'growth',
      starter_pack: { pack: { pages: [] } },
      review_widget: {
        widget_id: 'widget-c1',
        public_embed_url: 'https://api.test/v1/public/reviews/widget-c1/embed',
        settings: { max_reviews: 80, accent_color: 'blue' },
        done_for_you: { amount_dollars: 99 },
      },
    });
    expect(part).toEqual({
      widgetId: 'widget-c1',
      publicEmbedUrl: 'https://api.test/v1/public/reviews/widget-c1/embed',
      settings: { ...REVIEW_WIDGET_DEFAULTS, max_reviews: 50 },
      doneForYouDollars: 99,
      planTier: 'growth',
      hasPack: true,
    });
  });

  it.each([undefined, 'x', { starter_pack: { pack: null }, review_widget: [] }])('reads %j as empty', (hub) => {
    expect(widgetHubPart(hub)).toEqual({
      widgetId: '',
      publicEmbedUrl: '',
      settings: REVIEW_WIDGET_DEFAULTS,
      doneForYouDollars: 0,
      planTier: '',
      hasPack: false,
    });
  });
});
