// A blog post is handed out and stored with both exports filled in, so a copy or download never waits on the
// service.

import { blogHtml, blogMarkdown } from './blog-export';

const blank = (value: unknown) => typeof value !== 'string' || value.trim() === '';

export function completeBlogPost<T extends object>(post: T): T & { markdown: string; html: string } {
  const raw = post as Record<string, unknown>;
  return {
    ...post,
    markdown: blank(raw.markdown) ? blogMarkdown(raw) : (raw.markdown as string),
    html: blank(raw.html) ? blogHtml(raw) : (raw.html as string),
  };
}
