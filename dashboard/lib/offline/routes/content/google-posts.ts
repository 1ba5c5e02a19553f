// Weekly Google business posts offline: one draft per ISO week, written from a template that quotes nothing it
// cannot back. Nothing reaches Google from here, so publishing is always reported as not done.

import { DASHBOARD_API as D } from '../../../api/paths';
import { wordCount } from '../../../content/word-count';
import type { BackendContext } from '../../context';
import { documentList } from '../../document';
import { asObject, type JsonObject } from '../../json';
import type { LocalRequest } from '../../request';
import { route, type RouteRow } from '../../routing';
import { isoWeekKey } from './iso-week';
import { localDate, shopFacts } from './shop';

export const WEEKLY_OFF = 'Turn on weekly Google posts first. The toggle is on the Reviews page.';
export const NOT_FOUND = 'Google post not found';
export const PUBLISH_NEEDS_GOOGLE = 'Connect Google Business Profile to publish this post for real.';
export const APPROVE_NEEDS_GOOGLE =
  'Google Business Profile is not connected. Connect it in Settings → Integrations, then approve this post.';

const KEY = 'gbp_posts';

function storedPosts(context: BackendContext): JsonObject[] {
  return documentList(context.documents.loadDocument(), KEY);
}

function savePosts(context: BackendContext, posts: JsonObject[]): void {
  context.documents.patchDocument(KEY, posts);
}

export function weeklySummary(name: string | null, cta: 'CALL' | 'BOOK'): string {
  const voice = name ?? 'Our team';
  const close =
    cta === 'BOOK'
      ? 'When you are ready, BOOK a visit on the shop calendar.'
      : `When you are ready, CALL ${voice} and we will help you pick a time.`;
  return [
    `${voice} is checking in with neighbours this week.`,
    'If something at home has started to act up, look for the small signs first: new noises, odd smells, damp spots or anything that changed since last week.',
    'Write down what you notice and when it happens, and clear a path to the spot so a visit goes quickly.',
    'This post quotes no price, discount, year in business, licence number, award or guarantee.',
    close,
    'If it can wait, wait. If it cannot, reach out and we will talk through the next step without pressure.',
  ].join(' ');
}

function generate(context: BackendContext) {
  const shop = shopFacts(context);
  if (shop.settings.gbp_autopost_enabled !== true) context.refuse(WEEKLY_OFF);
  const period = isoWeekKey(localDate(context));
  const posts = storedPosts(context);
  if (posts.some((post) => post.period_key === period)) {
    return { result: { generated: 0, skipped: 1, failed: 0, published: 0 }, posts };
  }
  const booking = typeof shop.settings.gbp_booking_url === 'string' ? shop.settings.gbp_booking_url : '';
  const cta = booking.startsWith('https://') ? 'BOOK' : 'CALL';
  const summary = weeklySummary(shop.businessName, cta);
  const failed = shop.settings.gbp_autopost_auto_publish === true;
  const post: JsonObject = {
    id: context.ids.gbpPostId(),
    client_id: shop.clientId,
    account_id: 'local',
    location_id: 'local',
    location_title: shop.businessName ?? 'Your business',
    summary,
    topic: `weekly update for ${shop.city || 'your area'}`,
    cta,
    cta_url: cta === 'BOOK' ? booking : '',
    status: failed ? 'failed' : 'draft',
    period_key: period,
    generated_at: context.times.nowIso(),
    word_count: wordCount(summary),
    error_message: failed ? PUBLISH_NEEDS_GOOGLE : '',
    google_post_name: '',
    approved_at: null,
    published_at: null,
  };
  const all = [post, ...posts];
  savePosts(context, all);
  return { result: { generated: 1, skipped: 0, failed: failed ? 1 : 0, published: 0 }, posts: all };
}

function change(context: BackendContext, id: string, update: (post: JsonObject) => JsonObject): JsonObject {
  const posts = storedPosts(context);
  const index = posts.findIndex((post) => post.id === id);
  if (index < 0) context.refuse(NOT_FOUND);
  const updated = update(posts[index]);
  savePosts(
    context,
    posts.map((post, at) => (at === index ? updated : post)),
  );
  return updated;
}

function edit(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const given = asObject(request.body).summary;
  const summary = typeof given === 'string' ? given.trim() : '';
  return change(context, id, (post) => ({ ...post, summary, word_count: wordCount(summary) }));
}

function approve(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  return change(context, id, (post) => ({ ...post, status: 'failed', error_message: APPROVE_NEEDS_GOOGLE }));
}

const POSTS = `${D}/gbp/posts`;

export const googlePostRows: RouteRow<BackendContext>[] = [
  route('GET', POSTS, (context) => ({ posts: storedPosts(context) })),
  route('POST', POSTS, generate),
  route('PATCH', `${POSTS}/<id>`, edit),
  route('POST', `${POSTS}/<id>/approve`, approve),
];
