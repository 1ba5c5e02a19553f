// Blog posts as the section shows them: every field of the right kind, whatever the reply held.

import type { BlogPostStatus } from '../types';

export interface PostView {
  id: string;
  client_id?: string;
  title: string;
  slug: string;
  meta_description: string;
  body: string;
  target_keyword: string;
  word_count: number;
  generated_at: string;
  status: BlogPostStatus;
  source?: string;
  period_key?: string;
  suggested_internal_links: string[];
  image_prompts?: string[];
  markdown: string;
  html: string;
  wordpress_link: string;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function blogStatus(value: unknown): BlogPostStatus {
  const status = typeof value === 'string' ? value.trim().toLowerCase() : '';
  return status === 'approved' || status === 'published' ? status : 'draft';
}

const STATUS_LABELS: Readonly<Record<BlogPostStatus, string>> = {
  draft: 'Draft',
  approved: 'Approved',
  published: 'Published',
};

export function blogStatusLabel(value: unknown): string {
  return STATUS_LABELS[blogStatus(value)];
}

/** A post from the service's reply with every field of the right kind; null without an id. */
export function blogPost(value: unknown): PostView | null {
  if (!value || typeof value !== 'object') return null;
  const raw = value as Record<string, unknown>;
  if (typeof raw.id !== 'string' || raw.id === '') return null;
  const words = raw.word_count;
  const textList = (list: unknown) => (Array.isArray(list) ? list.filter((item) => typeof item === 'string') : []);
  return {
    id: raw.id,
    client_id: text(raw.client_id),
    title: text(raw.title),
    slug: text(raw.slug),
    meta_description: text(raw.meta_description),
    body: text(raw.body),
    target_keyword: text(raw.target_keyword),
    word_count: typeof words === 'number' && Number.isFinite(words) ? Math.round(words) : 0,
    generated_at: text(raw.generated_at),
    status: blogStatus(raw.status),
    source: text(raw.source),
    period_key: text(raw.period_key),
    suggested_internal_links: textList(raw.suggested_internal_links),
    image_prompts: textList(raw.image_prompts),
    markdown: text(raw.markdown),
    html: text(raw.html),
    wordpress_link: text(raw.wordpress_link),
  };
}

/** The posts of a list, in reply order, skipping entries without an id. */
export function blogPosts(list: unknown): PostView[] {
  return Array.isArray(list) ? list.map(blogPost).filter((post): post is PostView => post !== null) : [];
}

/** The card's short text: the meta description, else the body, else a note that there is none. */
export function postExcerpt(post: PostView): string {
  const meta = post.meta_description.trim();
  if (meta !== '') return meta;
  const body = post.body.trim();
  return body !== '' ? body : 'No meta description yet.';
}

/** "1200 words · Dec 16, 2026 · drain cleaning Denver"; the date and keyword only when there are any. */
export function postFacts(post: PostView, date: (iso: string) => string): string {
  return [`${post.word_count} words`, date(post.generated_at), post.target_keyword.trim()]
    .filter((part) => part !== '')
    .join(' · ');
}

/** "Drafted 2 posts" for n > 0. */
export function draftedTitle(generated: number): string {
  return `Drafted ${generated} ${generated === 1 ? 'post' : 'posts'}`;
}

/** How many drafts a monthly run reports; anything odd counts as none. */
export function generatedCount(reply: unknown): number {
  const result = reply && typeof reply === 'object' ? (reply as { result?: unknown }).result : undefined;
  const generated = result && typeof result === 'object' ? (result as { generated?: unknown }).generated : undefined;
  return typeof generated === 'number' && Number.isFinite(generated) ? generated : 0;
}
