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

/** A piece of a post body: a heading, a bullet list or a paragraph of lines. */
export type BlogBlock =
  | { kind: 'heading'; level: 1 | 2 | 3; text: string }
  | { kind: 'list'; items: string[] }
  | { kind: 'paragraph'; lines: string[] };

function block(piece: string): BlogBlock {
  const lines = piece.split('\n');
  const heading = lines.length === 1 ? HEADING.exec(piece) : null;
  if (heading) return { kind: 'heading', level: heading[1]!.length as 1 | 2 | 3, text: heading[2]!.trim() };
  if (lines.every((line) => BULLET.test(line.trim()))) {
    return { kind: 'list', items: lines.map((line) => line.trim().slice(2).trim()) };
  }
  return { kind: 'paragraph', lines };
}

/** The body split at blank lines, each piece trimmed, empty ones dropped, read as a block. */
export function blogBlocks(body: unknown): BlogBlock[] {
  return text(body)
    .replaceAll('\r\n', '\n')
    .split(/\n[ \t]*\n/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '')
    .map(block);
}

function blockHtml(entry: BlogBlock): string {
  if (entry.kind === 'heading') return `<h${entry.level}>${escapeHtml(entry.text)}</h${entry.level}>`;
  if (entry.kind === 'list') return `<ul>${entry.items.map((item) => `<li>${escapeHtml(item)}</li>`).join('')}</ul>`;
  return `<p>${entry.lines.map(escapeHtml).join('<br />')}</p>`;
}

export function blogHtml(post: ExportablePost): string {
  if (filled(post.html)) return text(post.html);
  return `<article><h1>${escapeHtml(text(post.title))}</h1>${blogBlocks(post.body).map(blockHtml).join('')}</article>`;
}

/** "<slug>.md" or "<slug>.html", "blog-post" standing in for an empty slug. */
export function exportFileName(post: ExportablePost, format: 'md' | 'html'): string {
  const slug = text(post.slug).trim();
  return `${slug === '' ? 'blog-post' : slug}.${format}`;
}
