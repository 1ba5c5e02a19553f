// Blog posts offline: drafts written from the template, kept in the content cache, edited and approved there.
// Publishing needs WordPress, which only the service can reach, so it is refused with the way out.

import { DASHBOARD_API as D } from '../../../api/paths';
import { blogMissingInputs, blogMissingMessage } from '../../../content/blog-grounding';
import { completeBlogPost } from '../../../content/post-completion';
import { slugify } from '../../../content/slug';
import { wordCount } from '../../../content/word-count';
import type { BackendContext } from '../../context';
import { asObject, trimmedText, type JsonObject } from '../../json';
import type { LocalRequest } from '../../request';
import { PASSTHROUGH, route, type RouteRow } from '../../routing';
import { writeDraft } from './blog-draft';
import { contentCacheOf, monthKey, shopFacts, type ShopFacts } from './shop';
import { monthlyCandidates } from './monthly-topics';

export const MONTHLY_LIMIT = 2;
const DEFAULT_TITLE = 'How we keep your home running smoothly';
const DEFAULT_KEYWORD = 'local service';
const MAX_TITLE = 200;
const MAX_META = 160;

export const MONTHLY_OFF = 'Turn on monthly blog drafts first. The toggle is on the Website page.';
export const APPROVE_FIRST = 'Approve this draft before publishing it.';
export const CONNECT_WORDPRESS_FIRST =
  'Connect WordPress in Website first. Until then you can copy or download the HTML and Markdown.';
export const PUBLISHED_NOT_REGENERATED = 'Published posts cannot be regenerated.';
export const PUBLISHED_NOT_EDITED = 'Published posts cannot be edited in Ruvo.';

const notFound = (id: string) => `blog post ${id} not found`;
const businessOf = (shop: ShopFacts) => shop.businessName ?? 'Your business';

/** The workspace's cached posts, completed, newest first. */
export function cachedPosts(context: BackendContext): JsonObject[] {
  return contentCacheOf(context)
    .bucket(shopFacts(context).clientId)
    .posts.map((post) => completeBlogPost(post));
}

export function monthlyUsed(posts: readonly JsonObject[], period: string): number {
  return posts.filter((post) => post.source === 'monthly' && post.period_key === period).length;
}

function store(context: BackendContext, post: JsonObject): JsonObject {
  contentCacheOf(context).putCachedPost(shopFacts(context).clientId, post);
  return completeBlogPost(post);
}

function findPost(context: BackendContext, id: string): JsonObject {
  const post = cachedPosts(context).find((candidate) => candidate.id === id);
  return post ?? context.refuse(notFound(id));
}

function generate(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const shop = shopFacts(context);
  const post = writeDraft(
    {
      title: trimmedText(body.title) ?? trimmedText(body.topic) ?? DEFAULT_TITLE,
      keyword: trimmedText(body.target_keyword) ?? DEFAULT_KEYWORD,
      businessName: businessOf(shop),
      clientId: shop.clientId,
      source: 'on_demand',
      periodKey: '',
    },
    context.ids,
    context.times.nowMs(),
  );
  return store(context, { ...post });
}

function generateMonthly(context: BackendContext) {
  const shop = shopFacts(context);
  if (shop.settings.monthly_blog_enabled !== true) context.refuse(MONTHLY_OFF);
  const missing = blogMissingInputs(shop.city, shop.profession, shop.services);
  if (missing.length > 0) context.refuse(blogMissingMessage(missing));
  const period = monthKey(context.times.nowMs());
  const existing = cachedPosts(context);
  let room = Math.max(0, MONTHLY_LIMIT - monthlyUsed(existing, period));
  const taken = new Set(existing.map((post) => String(post.target_keyword ?? '').toLowerCase()));
  let generated = 0;
  for (const candidate of monthlyCandidates(context, shop)) {
    if (room === 0) break;
    if (taken.has(candidate.toLowerCase())) continue;
    const post = writeDraft(
      {
        title: candidate,
        keyword: candidate,
        businessName: businessOf(shop),
        clientId: shop.clientId,
        source: 'monthly',
        periodKey: period,
      },
      context.ids,
      context.times.nowMs(),
    );
    store(context, { ...post });
    taken.add(candidate.toLowerCase());
    generated += 1;
    room -= 1;
  }
  return { result: { generated, skipped: generated === 0 ? 1 : 0, notified: 0 }, posts: cachedPosts(context) };
}

function readPost(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  return cachedPosts(context).find((post) => post.id === id) ?? PASSTHROUGH;
}

function exportPost(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const post = findPost(context, id);
  const format = (request.query.format ?? request.query.fmt ?? '').trim().toLowerCase();
  const slug = trimmedText(post.slug) ?? 'blog-post';
  if (format === 'html' || format === 'htm') return { format: 'html', filename: `${slug}.html`, content: post.html };
  return { format: 'markdown', filename: `${slug}.md`, content: post.markdown };
}

function regenerate(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const post = findPost(context, id);
  if (post.status === 'published') context.refuse(PUBLISHED_NOT_REGENERATED);
  const shop = shopFacts(context);
  const fresh = writeDraft(
    {
      title: String(post.title ?? DEFAULT_TITLE),
      keyword: String(post.target_keyword ?? DEFAULT_KEYWORD),
      businessName: businessOf(shop),
      clientId: shop.clientId,
      source: post.source === 'monthly' ? 'monthly' : 'on_demand',
      periodKey: typeof post.period_key === 'string' ? post.period_key : '',
    },
    context.ids,
    context.times.nowMs(),
  );
  return store(context, {
    ...fresh,
    id: post.id,
    suggested_internal_links: post.suggested_internal_links ?? fresh.suggested_internal_links,
    wordpress_post_id: post.wordpress_post_id ?? null,
    wordpress_link: post.wordpress_link ?? null,
  });
}

function approve(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const post = findPost(context, id);
  if (post.status === 'published') return post;
  return store(context, { ...post, status: 'approved', approved_at: context.times.nowIso() });
}

function publish(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  const post = findPost(context, id);
  if (post.status !== 'approved' && post.status !== 'published') context.refuse(APPROVE_FIRST);
  return context.refuse(CONNECT_WORDPRESS_FIRST);
}

/** The exports are made again from the edited post, so a copy never shows the text from before the edit. */
function edit(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const post = findPost(context, id);
  if (post.status === 'published') context.refuse(PUBLISHED_NOT_EDITED);
  const body = asObject(request.body);
  const changes: JsonObject = {};
  if (typeof body.title === 'string') {
    const title = body.title.trim();
    if (title === '') context.refuse('title cannot be empty');
    changes.title = title.slice(0, MAX_TITLE);
  }
  if (typeof body.body === 'string') {
    changes.body = body.body;
    changes.word_count = wordCount(body.body);
  }
  if (typeof body.meta_description === 'string')
    changes.meta_description = body.meta_description.trim().slice(0, MAX_META);
  if (typeof body.slug === 'string') changes.slug = slugify(body.slug, context.times.nowMs());
  return store(context, { ...post, ...changes, markdown: '', html: '' });
}

function remove(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  try {
    contentCacheOf(context).removeCachedPost(shopFacts(context).clientId, id);
  } catch {
    // the post is gone from view either way
  }
  return { ok: true, id };
}

const BLOG = `${D}/content/blog`;

export const blogRows: RouteRow<BackendContext>[] = [
  route('GET', BLOG, (context) => ({ posts: cachedPosts(context) })),
  route('POST', `${BLOG}/generate`, generate),
  route('POST', `${BLOG}/monthly/generate`, generateMonthly),
  route('GET', `${BLOG}/<id>/export`, exportPost),
  route('POST', `${BLOG}/<id>/regenerate`, regenerate),
  route('POST', `${BLOG}/<id>/approve`, approve),
  route('POST', `${BLOG}/<id>/publish`, publish),
  route('GET', `${BLOG}/<id>`, readPost),
  route('PATCH', `${BLOG}/<id>`, edit),
  route('DELETE', `${BLOG}/<id>`, remove),
];
