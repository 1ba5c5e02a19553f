// A starter pack as files the owner takes away: one HTML article for pasting into a site, and Markdown.

import { escapeHtml } from './html-escape';
import type { StarterPage } from './types';

type PageText = Pick<StarterPage, 'title' | 'body'>;

function paragraphs(body: string): string[] {
  return body
    .replace(/\r\n?/g, '\n')
    .split(/\n{2,}/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '')
    .map((piece) => `<p>${escapeHtml(piece).replace(/\n/g, '<br />')}</p>`);
}

/**
 * Every text is escaped. The reviews block is the review widget's own snippet and goes in as it is: it is built
 * by the service (or the offline back end) with its values escaped, and it must run on the owner's site.
 */
export function packHtml(businessName: string, pages: readonly PageText[], reviewsBlock?: string): string {
  const sections = pages.map((page) =>
    ['<section>', `<h2>${escapeHtml(page.title)}</h2>`, ...paragraphs(page.body), '</section>'].join('\n'),
  );
  if (reviewsBlock) sections.push(`<section data-ruvo-reviews-block>\n${reviewsBlock}\n</section>`);
  return ['<article>', `<h1>${escapeHtml(businessName)}</h1>`, ...sections, '</article>'].join('\n');
}

export function pageMarkdown(page: PageText): string {
  return `# ${page.title}\n\n${page.body}\n`;
}

/** The pages one after another, a "---" line between blank lines parting them. */
export function packMarkdown(pages: readonly PageText[]): string {
  return pages.map(pageMarkdown).join('\n---\n\n');
}

export function packDownloadName(businessName: string): string {
  const base = businessName
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
  return `${base || 'website'}-pages.md`;
}
