import { describe, expect, it } from 'vitest';
import { blogHtml, blogMarkdown } from './blog-export';

describe('blogMarkdown', () => {
  it.each([
    [
      'title, body, meta comment and links, ending with one line break',
      {
        title: 'Leaks',
        body: '  Body text.\n\n',
        meta_description: 'About leaks',
        suggested_internal_links: ['/a', '/b'],
      },
      '# Leaks\n\nBody text.\n\n<!-- meta: About leaks -->\n\n## Suggested internal links\n- /a\n- /b\n',
    ],
    ['no meta and no links', { title: 'T', body: 'B' }, '# T\n\nB\n'],
    ['its own markdown when not blank', { title: 'T', body: 'B', markdown: 'ready' }, 'ready'],
    ['a blank markdown is rebuilt', { title: 'T', body: 'B', markdown: '  ' }, '# T\n\nB\n'],
  ])('%s', (_name, post, expected) => {
    expect(blogMarkdown(post)).toBe(expected);
  });
});

describe('blogHtml', () => {
  it.each([
    ['a single ## line is a heading', '## Pricing', '<h2>Pricing</h2>'],
    ['a ## line with a second line stays a paragraph', '## Pricing\nmore', '<p>## Pricing<br />more</p>'],
    ['four # are not a heading', '#### Deep', '<p>#### Deep</p>'],
    ['bullet lines become a list', '- one\n* two', '<ul><li>one</li><li>two</li></ul>'],
    ['mixed lines stay a paragraph', '- one\ntwo', '<p>- one<br />two</p>'],
    ['special characters are escaped', 'a < b & "c"', '<p>a &lt; b &amp; "c"</p>'],
  ])('%s', (_name, body, block) => {
    expect(blogHtml({ title: 'T&T', body: `${body}\n\n\n` })).toBe(`<article>\n<h1>T&amp;T</h1>\n${block}\n</article>`);
  });

  it('keeps the post’s own html', () => {
    expect(blogHtml({ title: 'T', body: 'B', html: '<p>mine</p>' })).toBe('<p>mine</p>');
  });
});
