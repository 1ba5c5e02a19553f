// How the help centre arranges what it reads: articles grouped by category, an article's paragraphs, and the
// addresses that open one.
import type { HelpArticle } from './types';

const isArticle = (value: unknown): value is HelpArticle =>
  value !== null && typeof value === 'object' && typeof (value as HelpArticle).slug === 'string';

export function articleList(reply: unknown): HelpArticle[] {
  const list = (reply as { articles?: unknown } | null | undefined)?.articles;
  return Array.isArray(list) ? list.filter(isArticle) : [];
}

export function articleOf(reply: unknown): HelpArticle | null {
  const article = (reply as { article?: unknown } | null | undefined)?.article;
  return isArticle(article) ? article : null;
}

/** Groups in the order their category first appears, articles in reply order within each. */
export function groupByCategory(articles: readonly HelpArticle[]): { category: string; articles: HelpArticle[] }[] {
  const groups = new Map<string, HelpArticle[]>();
  for (const article of articles) {
    const category = typeof article.category === 'string' ? article.category : '';
    const group = groups.get(category);
    if (group) group.push(article);
    else groups.set(category, [article]);
  }
  return [...groups].map(([category, list]) => ({ category, articles: list }));
}

/** The body split at blank lines. */
export function paragraphs(body: unknown): string[] {
  if (typeof body !== 'string') return [];
  return body
    .replace(/\r\n/g, '\n')
    .split(/\n\s*\n/)
    .map((part) => part.trim())
    .filter((part) => part !== '');
}

/** The query of the address that opens an article: the current parameters, without `q`, with `article`. */
export function articleSearch(current: string, slug: string): string {
  const params = new URLSearchParams(current);
  params.delete('q');
  params.set('article', slug);
  return params.toString();
}

/** The list's link to one article. */
export const articleHref = (helpPath: string, slug: string): string =>
  `${helpPath}?article=${encodeURIComponent(slug)}`;
