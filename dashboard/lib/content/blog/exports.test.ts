import { describe, expect, it } from 'vitest';
import { blogHtml, blogMarkdown, exportFileName } from './exports';

describe('blogMarkdown', () => {
  it('puts the title, body, meta comment and links together, ending with one line break', () => {
    const post = {
      title: 'Drain care',
      body: '\nFirst paragraph.\n\nSecond.\n\n',
      meta_description: ' Keep drains clear ',
      suggested_internal_links: ['/services', '/faq'],
      markdown: ' ',
    };
    expect(blogMarkdown(post)).toBe(
      '# Drain care\n\nFirst paragraph.\n\nSecond.\n\n<!-- meta: Keep drains clear -->\n\n## Suggested internal links\n- /services\n- /faq\n',
    );
  });

  it.each([
    ['without meta or links', { title: 'T', body: 'B' }, '# T\n\nB\n'],
    ['a ready-made export', { title: 'T', body: 'B', markdown: 'Ready' }, 'Ready'],
  ])('%s', (_name, post, markdown) => {
    expect(blogMarkdown(post)).toBe(markdown);
  });
});

describe('blogHtml', () => {
  it.each([
    ['a heading paragraph', '## Pricing', '<h2>Pricing</h2>'],
    ['a heading followed by a line stays a paragraph', '## Pricing\nAsk us', '<p>## Pricing<br />Ask us</p>'],
    ['four hashes are no heading', '#### Deep', '<p>#### Deep</p>'],
    ['a bullet list', '- one\n* two', '<ul><li>one</li><li>two</li></ul>'],
    ['a mixed list is a paragraph', '- one\ntwo', '<p>- one<br />two</p>'],
    ['escaped text', 'a < b & c > d', '<p>a &lt; b &amp; c &gt; d</p>'],
    ['blank pieces dropped', '\n\n one \n\n\n\n two ', '<p>one</p><p>two</p>'],
  ])('%s', (_name, body, inner) => {
    expect(blogHtml({ title: 'A & B', body })).toBe(`<article><h1>A &amp; B</h1>${inner}</article>`);
  });

  it('uses a ready-made export', () => {
    expect(blogHtml({ title: 'T', body: 'B', html: '<p>Ready</p>' })).toBe('<p>Ready</p>');
  });
});

describe('exportFileName', () => {
  it.each([
    [{ slug: 'drain-care' }, 'md', 'drain-care.md'],
    [{ slug: ' ' }, 'html', 'blog-post.html'],
    [{}, 'md', 'blog-post.md'],
  ] as const)('%j as %s', (post, format, name) => {
    expect(exportFileName(post, format)).toBe(name);
  });
});
