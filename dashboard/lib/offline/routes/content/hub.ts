// The website content hub's one summary record: the starter pack, the blog and the review widget together.

import { DASHBOARD_API as D } from '../../../api/paths';
import { blogMissingInputs } from '../../../content/blog-grounding';
import { escapeHtml } from '../../../content/html-escape';
import type { ReviewWidgetSettings } from '../../../content/types';
import type { BackendContext } from '../../context';
import type { OfflineConfig } from '../../env';
import { asObject } from '../../json';
import { route, type RouteRow } from '../../routing';
import { cachedPosts, MONTHLY_LIMIT, monthlyUsed } from './blog';
import { widgetSettings } from './review-widget';
import { contentCacheOf, monthKey, shopFacts } from './shop';

export const HUB_PAGE_KINDS = ['homepage_hero', 'services', 'faq', 'about', 'local_area'];
export const STARTER_PACK_SUMMARY =
  'Five SEO-optimised pages, hand-tuned to your service area and tone of voice.  Delivered as copy-paste-ready HTML.';
export const BLOG_SUMMARY =
  'Two local-SEO blog drafts each month, grounded in your services, city, and knowledge. Nothing publishes until you approve it.';
export const REVIEW_WIDGET_INSTRUCTIONS = [
  'Add reviews from the Website hub — Ruvo site toggle, WordPress connect, or a share link.',
  'Ruvo never invents a review — only ones you add or pull from Google.',
];

const publicHost = (config: OfflineConfig) => `https://${config.public_api_host}`;

/**
 * The mount element and a loader that adds the widget script to the page. Every value is escaped where it is
 * placed, so a stored setting can never change what the owner's site runs.
 */
export function embedSnippet(widgetId: string, settings: ReviewWidgetSettings, host: string): string {
  const attr = escapeHtml;
  const js = (value: string) => JSON.stringify(value).replace(/</g, '\\u003c');
  return [
    `<div id="ruvo-reviews-${attr(widgetId)}" data-ruvo-reviews="${attr(widgetId)}"></div>`,
    '<script>',
    '(function () {',
    "  var s = document.createElement('script');",
    `  s.src = ${js(`${host}/widgets/reviews.js`)};`,
    '  s.async = true;',
    `  s.setAttribute('data-widget-id', ${js(widgetId)});`,
    `  s.setAttribute('data-accent', ${js(settings.accent_color)});`,
    `  s.setAttribute('data-layout', ${js(settings.layout)});`,
    `  s.setAttribute('data-theme', ${js(settings.theme)});`,
    '  document.head.appendChild(s);',
    '})();',
    '</script>',
  ].join('\n');
}

export function contentHub(context: BackendContext) {
  const shop = shopFacts(context);
  const doc = context.documents.loadDocument();
  const nowMs = context.times.nowMs();
  const period = monthKey(nowMs);
  const posts = cachedPosts(context);
  const missing = blogMissingInputs(shop.city, shop.profession, shop.services);
  const settings = widgetSettings(context);
  const widgetId = `widget-${shop.clientId}`;
  const host = publicHost(context.config);
  return {
    client_id: shop.clientId,
    plan_tier: asObject(doc.billing).plan_tier ?? null,
    starter_pack: {
      available: true,
      generator_wired: false,
      page_kinds: [...HUB_PAGE_KINDS],
      summary: STARTER_PACK_SUMMARY,
      pack: contentCacheOf(context).bucket(shop.clientId).pack,
    },
    blog: {
      available: true,
      generator_wired: false,
      cadence: '2 posts / month',
      summary: BLOG_SUMMARY,
      monthly_limit: MONTHLY_LIMIT,
      monthly_used: monthlyUsed(posts, period),
      period_key: period,
      enabled: shop.settings.monthly_blog_enabled === true,
      notify_email_enabled: shop.settings.monthly_blog_notify_email_enabled === true,
      grounding_ready: missing.length === 0,
      grounding_missing: missing,
      posts,
    },
    review_widget: {
      widget_id: widgetId,
      embed_snippet: embedSnippet(widgetId, settings, host),
      instructions: [...REVIEW_WIDGET_INSTRUCTIONS],
      public_payload_url: `/v1/public/reviews/${widgetId}`,
      public_embed_url: `${host}/v1/public/reviews/${widgetId}/embed`,
      done_for_you: { label: 'Done-for-you setup', amount_cents: 0, amount_dollars: 0 },
      settings,
    },
    generated_at: new Date(nowMs).toISOString(),
  };
}

export const hubRows: RouteRow<BackendContext>[] = [route('GET', `${D}/content`, contentHub)];
