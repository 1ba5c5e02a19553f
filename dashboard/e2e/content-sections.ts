// The reads of the Website screen for tests of its blog and review-widget sections, answered from small fixtures.
import type { Page } from 'playwright-core';
import { KIT_PREFIX, type Harness } from './harness/harness';
import { openDashboard, serveSettings } from './signed-in';

export const D = '/v1/dashboard';

export interface WebsiteReads {
  hub?: Record<string, unknown>;
  reviews?: unknown[];
  widgetSettings?: Record<string, unknown>;
  inbox?: { reviews: unknown[]; google_connected: boolean } | null;
  settings?: Record<string, unknown>;
  record?: Record<string, unknown>;
  wordpress?: Record<string, unknown>;
}

export const DISCONNECTED_WORDPRESS = {
  connected: false,
  site_url: null,
  username: null,
  page_id: null,
  status: null,
  edit_link: null,
  preview_link: null,
  reviews_page_id: null,
  reviews_edit_link: null,
  reviews_preview_link: null,
};

export function widgetReview(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    reviewer_name: `Customer ${id}`,
    rating: 5,
    text: `Review ${id}`,
    created_at: '2026-03-01T12:00:00Z',
    source: 'manual',
    visible: true,
    ...fields,
  };
}

export function blogPost(id: string, fields: Record<string, unknown> = {}) {
  return {
    id,
    client_id: 'c1',
    title: `Post ${id}`,
    slug: `post-${id}`,
    meta_description: `About ${id}`,
    body: `## Intro\n\nFirst paragraph of ${id}.\n\n- one\n- two`,
    target_keyword: 'drain cleaning denver',
    word_count: 900,
    generated_at: '2026-03-05T12:00:00Z',
    status: 'draft',
    source: 'monthly',
    period_key: '2026-03',
    suggested_internal_links: ['/services'],
    markdown: '',
    html: '',
    wordpress_link: '',
    ...fields,
  };
}

export function hubRecord(fields: { blog?: Record<string, unknown>; review_widget?: Record<string, unknown> } = {}) {
  return {
    client_id: 'c1',
    plan_tier: 'growth',
    starter_pack: { available: true, page_kinds: [], summary: 'Five pages.', pack: null },
    blog: {
      summary: 'Two local-SEO drafts each month.',
      cadence: '2 posts / month',
      monthly_limit: 2,
      monthly_used: 0,
      period_key: '2026-03',
      enabled: false,
      notify_email_enabled: false,
      grounding_missing: [],
      posts: [],
      ...fields.blog,
    },
    review_widget: {
      widget_id: 'widget-c1',
      embed_snippet: '<div id="ruvo-reviews-widget-c1"></div>',
      public_embed_url: 'https://api.test/v1/public/reviews/widget-c1/embed',
      public_payload_url: '/v1/public/reviews/widget-c1',
      instructions: [],
      done_for_you: { label: 'Done-for-you setup', amount_cents: 0, amount_dollars: 0 },
      settings: {},
      ...fields.review_widget,
    },
    generated_at: '2026-03-10T12:00:00Z',
  };
}

/**
 * The reads of the blog and review-widget sections, answered empty for tests of other parts of the Website screen.
 * Declared as fallbacks: a test's own routes for these paths win.
 */
export function serveSectionReads(harness: Harness) {
  harness.api.otherwise('GET', `${D}/content/reviews`, {
    json: { widget_id: 'c1-reviews', reviews: [], settings: {} },
  });
  harness.api.otherwise('GET', `${D}/reviews/inbox`, { json: { reviews: [], google_connected: false } });
  harness.api.otherwise('GET', `${D}/content/website/wordpress`, { json: DISCONNECTED_WORDPRESS });
}

/** Declares the Website screen's reads. */
export function serveWebsite(harness: Harness, reads: WebsiteReads = {}) {
  serveSettings(
    harness,
    reads.record ?? {
      client: { id: 'c1', name: 'Bright Pipes' },
      settings: {
        business_name: 'Bright Pipes',
        primary_profession: 'plumbing',
        city: 'Denver',
        services: ['Drain cleaning'],
        ...reads.settings,
      },
      oauth_available: ['google_business'],
    },
  );
  harness.api.on('GET', `${D}/content`, { json: reads.hub ?? hubRecord() });
  harness.api.on('GET', `${D}/content/reviews`, {
    json: { widget_id: 'c1-reviews', reviews: reads.reviews ?? [], settings: reads.widgetSettings ?? {} },
  });
  harness.api.on(
    'GET',
    `${D}/reviews/inbox`,
    reads.inbox === null
      ? { status: 500, json: { detail: 'down' } }
      : { json: reads.inbox ?? { reviews: [], google_connected: false } },
  );
  harness.api.on('GET', `${D}/content/website/wordpress`, { json: reads.wordpress ?? DISCONNECTED_WORDPRESS });
}

/** The shop profile the Website screen hands its sections. */
export const SHOP_PROFILE = {
  business_name: 'Bright Pipes',
  niche: 'plumbing',
  primary_city: 'Denver',
  services: ['Drain cleaning'],
};

/** Opens the sections' test page signed in, in the shell, over the declared reads. */
export async function openWebsite(
  harness: Harness,
  section: 'blog' | 'review-widget',
  { profile = SHOP_PROFILE, ...options }: Parameters<typeof openDashboard>[2] & { profile?: object } = {},
) {
  const query = new URLSearchParams({ [section === 'blog' ? 'blog' : 'widget']: '', profile: JSON.stringify(profile) });
  const opened = await openDashboard(harness, `${KIT_PREFIX}content.html?${query}`, { shell: true, ...options });
  await opened.page.locator(`[data-section="${section}"]`).waitFor();
  return opened;
}

export const toastTexts = (page: Page) =>
  page.$$eval('[data-toast-region] [role="status"]', (nodes) =>
    nodes.map((node) => [...node.querySelectorAll('p')].map((p) => p.textContent ?? '')),
  );

export const requestsTo = (harness: Harness, method: string, path: string) =>
  harness.api.requests.filter((request) => request.method === method && request.path === path);
