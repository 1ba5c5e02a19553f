import { describe, expect, it } from 'vitest';
import { packDownloadName, packHtml, packMarkdown } from './pack-export';
import { sitePlatform } from './publish-platforms';
import { DISCONNECTED_WORDPRESS } from './types';
import { wordpressView } from './wordpress-state';

describe('packHtml', () => {
  it('turns blank-line runs into paragraphs and single breaks into line breaks, escaping every text', () => {
    const html = packHtml('Joe "The Pipe" & Sons', [{ title: 'A <b>', body: 'one\ntwo\n\n\nthree' }]);
    expect(html).toBe(
      [
        '<article>',
        '<h1>Joe &quot;The Pipe&quot; &amp; Sons</h1>',
        '<section>',
        '<h2>A &lt;b&gt;</h2>',
        '<p>one<br />two</p>',
        '<p>three</p>',
        '</section>',
        '</article>',
      ].join('\n'),
    );
  });

  it('adds the reviews block as it is, in its own section', () => {
    const html = packHtml('Ace', [], '<div data-ruvo-reviews="w"></div>');
    expect(html).toContain(
      '<section data-ruvo-reviews-block>\n<div data-ruvo-reviews="w"></div>\n</section>\n</article>',
    );
  });
});

describe('the Markdown download', () => {
  it('joins the pages with a rule between blank lines', () => {
    expect(
      packMarkdown([
        { title: 'One', body: 'Body 1' },
        { title: 'Two', body: 'Body 2' },
      ]),
    ).toBe('# One\n\nBody 1\n\n---\n\n# Two\n\nBody 2\n');
  });

  it.each([
    ["Joe's A/C & Heat", 'joe-s-a-c-heat-pages.md'],
    ['', 'website-pages.md'],
    ['---', 'website-pages.md'],
  ])('names the file for %j', (name, file) => {
    expect(packDownloadName(name)).toBe(file);
  });
});

describe('site platforms', () => {
  it.each([
    ['wix', 'Wix'],
    ['blogger', 'Custom site'],
  ])('%s is %s', (id, label) => {
    expect(sitePlatform(id).label).toBe(label);
  });
});

describe('wordpressView', () => {
  const link = { ...DISCONNECTED_WORDPRESS, connected: true, site_url: 'https://shop.com', username: 'me' };
  it.each([
    [DISCONNECTED_WORDPRESS, 'disconnected', '', []],
    [
      link,
      'connected',
      'Connected to https://shop.com as me. Push creates a draft — nothing goes live until you say so.',
      ['Push as draft', 'Disconnect'],
    ],
    [
      { ...link, site_url: null },
      'connected',
      'Connected to WordPress as me. Push creates a draft — nothing goes live until you say so.',
      ['Push as draft', 'Disconnect'],
    ],
    [
      { ...link, status: 'draft' },
      'draft',
      'Draft is on WordPress at https://shop.com. It is not public until you publish live.',
      ['Publish live', 'Update draft', 'Disconnect'],
    ],
    [
      { ...link, site_url: null, status: 'draft' },
      'draft',
      'Draft is on WordPress. It is not public until you publish live.',
      ['Publish live', 'Update draft', 'Disconnect'],
    ],
    [
      { ...link, status: 'publish' },
      'live',
      'This page is live on WordPress. Re-pushing updates the same page instead of creating a duplicate.',
      ['Update page', 'Disconnect'],
    ],
  ])('%j', (value, state, message, buttons) => {
    const view = wordpressView(value);
    expect([view.state, view.message, view.buttons.map((button) => button.label)]).toEqual([state, message, buttons]);
  });

  it('offers the edit and preview links it has', () => {
    const view = wordpressView({ ...link, status: 'draft', edit_link: 'https://e', preview_link: null });
    expect(view.links).toEqual([{ label: 'Edit in WordPress', href: 'https://e' }]);
  });
});
