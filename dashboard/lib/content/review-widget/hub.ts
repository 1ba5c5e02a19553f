// The review widget's part of the website hub's summary record, read defensively.
import { normaliseReviewWidgetSettings } from '../review-widget-settings';
import type { ReviewWidgetSettings } from '../types';

export interface WidgetHubPart {
  widgetId: string;
  publicEmbedUrl: string;
  settings: ReviewWidgetSettings;
  doneForYouDollars: number;
  planTier: string;
  hasPack: boolean;
}

const record = (value: unknown): Record<string, unknown> =>
  value && typeof value === 'object' && !Array.isArray(value) ? (value as Record<string, unknown>) : {};
const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function widgetHubPart(hub: unknown): WidgetHubPart {
  const root = record(hub);
  const widget = record(root.review_widget);
  const amount = record(widget.done_for_you).amount_dollars;
  return {
    widgetId: text(widget.widget_id),
    publicEmbedUrl: text(widget.public_embed_url),
    settings: normaliseReviewWidgetSettings(widget.settings),
    doneForYouDollars: typeof amount === 'number' && Number.isFinite(amount) ? amount : 0,
    planTier: text(root.plan_tier),
    hasPack: !!record(root.starter_pack).pack && typeof record(root.starter_pack).pack === 'object',
  };
}
