// A blog post as Markdown and as an HTML article: the post's own ready-made exports when it has them, else built
// from its title, body, meta description and suggested links.

/** The fields the exports read; stored posts are loosely typed, so each is checked. */
export interface BlogExportSource {
  title?: unknown;
  body?: unknown;
  meta_description?: unknown;
  suggested_internal_links?: unknown;
  markdown?: unknown;
  html?: unknown;
}

const text = (value: unknown) => (typeof value === 'string' ? value : '');
const nonBlank = (value: unknown) => text(value).trim() !== '';

function links(post: BlogExportSource): string[] {
  return Array.isArray(post.suggested_internal_links)
    ? post.suggested_internal_links.filter((link): link is string => typeof link === 'string' && link.trim() !== '')
    : [];
}

export function blogMarkdown(post: BlogExportSource): string {
  if (nonBlank(post.markdown)) return text(post.markdown);
  const lines = [`# ${text(post.title)}`, '', text(post.body).trim(), ''];
  const meta = text(post.meta_description).trim();
  if (meta) lines.push(`<!-- meta: ${meta} -->`, '');
  const suggested = links(post);
  if (suggested.length > 0) lines.push('## Suggested internal links', ...suggested.map((link) => `- ${link}`), '');
  return `${lines.join('\n').trim()}\n`;
}

/** Only the three characters that could open markup are replaced, as the exports have always done. */
const escapeText = (value: string) => value.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

const HEADING = /^(#{1,3})\s+(.*)$/;
const BULLET = /^[-*]\s+/;

function blockHtml(piece: string): string {
  const lines = piece.split('\n');
  const heading = lines.length === 1 ? HEADING.exec(piece) : null;
  if (heading) {
    const level = heading[1].length;
    return `<h${level}>${escapeText(heading[2].trim())}</h${level}>`;
  }
  if (lines.every((line) => /^[-*] /.test(line.trimStart()))) {
    const items = lines.map((line) => `<li>${escapeText(line.trimStart().replace(BULLET, '').trim())}</li>`);
    return `<ul>${items.join('')}</ul>`;
  }
  return `<p>${lines.map((line) => escapeText(line)).join('<br />')}</p>`;
}

export function blogHtml(post: BlogExportSource): string {
  if (nonBlank(post.html)) return text(post.html);
  const pieces = text(post.body)
    .replace(/\r\n?/g, '\n')
    .split(/\n\s*\n/)
    .map((piece) => piece.trim())
    .filter((piece) => piece !== '');
  return ['<article>', `<h1>${escapeText(text(post.title))}</h1>`, ...pieces.map(blockHtml), '</article>'].join('\n');
}
