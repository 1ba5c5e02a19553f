// A post as a Markdown or HTML document for pasting into any site. Ready-made exports from the service win; the
// local renderings only cover posts that came without them.

export interface ExportablePost {
  title?: unknown;
  slug?: unknown;
  body?: unknown;
  meta_description?: unknown;
  suggested_internal_links?: unknown;
  markdown?: unknown;
  html?: unknown;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const filled = (value: unknown) => typeof value === 'string' && value.trim() !== '';

function links(post: ExportablePost): string[] {
  const list = post.suggested_internal_links;
  return Array.isArray(list) ? list.filter(filled).map((link) => (link as string).trim()) : [];
}

export function blogMarkdown(post: ExportablePost): string {
  if (filled(post.markdown)) return text(post.markdown);
  const parts = [`# ${text(post.title)}`, '', text(post.body).trim(), ''];
  const meta = text(post.meta_description).trim();
  if (meta !== '') parts.push(`<!-- meta: ${meta} -->`, '');
  const suggested = links(post);
  if (suggested.length > 0) parts.push('## Suggested internal links', ...suggested.map((link) => `- ${link}`), '');
  return `${parts.join('\n').trim()}\n`;
}

export function escapeHtml(value: string): string {
  return value.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
}

const HEADING = /^(#{1,3}) (.*)$/;
const BULLET = /^[-*] /;

function block(piece: string): string {
  const lines = piece.split('\n');
  const heading = lines.length === 1 ? HEADING.exec(piece) : null;
  if (heading) {
    const level = heading[1]!.length;
    return `<h${level}>${escapeHtml(heading[2]!.trim())}</h${level}>`;
  }
  if (lines.every((line) => BULLET.test(line.trim()))) {
    const items = lines.map((line) => `<li>${escapeHtml(line.trim().slice(2).trim())}</li>`);
    return `<ul>${items.join('')}</ul>`;
  }
  return `<p>${lines.map((line) => escapeHtml(line)).join('<br />')}</p>`;
}

export function blogHtml(post: ExportablePost): string {
  if (filled(post.html)) return text(post.html);
  const pieces = text(post.body)
    .replaceAll('\r\n', '\n')
    .split(/\n[ \t]*\n/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '');
  return `<article><h1>${escapeHtml(text(post.title))}</h1>${pieces.map(block).join('')}</article>`;
}

/** "<slug>.md" or "<slug>.html", "blog-post" standing in for an empty slug. */
export function exportFileName(post: ExportablePost, format: 'md' | 'html'): string {
  const slug = text(post.slug).trim();
  return `${slug === '' ? 'blog-post' : slug}.${format}`;
}
