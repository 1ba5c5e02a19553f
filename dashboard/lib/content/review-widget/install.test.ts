import { describe, expect, it } from 'vitest';
import {
  doneForYouLine,
  doneForYouMailto,
  INSTALL_TABS,
  installVideo,
  ruvoSiteButtonLabel,
  shareLink,
  testimonialBody,
} from './install';

describe('install tabs', () => {
  it('start with the Ruvo-built site; only the platforms carry a help link', () => {
    expect(INSTALL_TABS.map((tab) => [tab.id, !!tab.helpUrl])).toEqual([
      ['ruvo', false],
      ['wordpress', true],
      ['wix', true],
      ['squarespace', true],
      ['other', false],
    ]);
  });

  it.each([
    ['ruvo', null],
    ['wix', 'How to add reviews on wix'],
    ['other', 'How to add reviews on another site'],
  ] as const)('the %s video', (id, title) => {
    const video = installVideo(id);
    expect(video?.title ?? null).toBe(title);
    if (video) {
      expect([video.src, video.captions, video.poster]).toEqual([
        `/guides/review-widget/${id}.mp4`,
        `/guides/review-widget/${id}.vtt`,
        `/guides/review-widget/${id}-poster.png`,
      ]);
    }
  });
});

describe('shareLink', () => {
  it.each([
    ['the hub link', ' https://x.test/embed ', 'w1', 'https://x.test/embed'],
    ['built from the widget id', '', 'a b/c', 'https://api.test/v1/public/reviews/a%20b%2Fc/embed'],
    ['a blank id', null, ' ', 'https://api.test/v1/public/reviews/WIDGET_ID/embed'],
  ])('%s', (_name, url, id, link) => {
    expect(shareLink(url, id, 'api.test')).toBe(link);
  });
});

describe('texts', () => {
  it.each([
    [false, true, 'Add to your Ruvo site'],
    [true, true, 'On your Ruvo site'],
    [true, false, 'Saved for your Ruvo site'],
  ])('installed %s with a pack %s reads %s', (installed, pack, label) => {
    expect(ruvoSiteButtonLabel(installed, pack)).toBe(label);
  });

  it.each([
    [0, 'pro', null],
    ['99', 'pro', null],
    [
      99,
      'pro',
      'Ruvo can install this for you. Done-for-you setup is $99 on your pro plan — the same add-on from signup, not a new price.',
    ],
    [
      49.5,
      '',
      'Ruvo can install this for you. Done-for-you setup is $49.50 on your current plan — the same add-on from signup, not a new price.',
    ],
  ])('the fee %s on %s', (amount, plan, line) => {
    expect(doneForYouLine(amount, plan)).toBe(line);
  });

  it('asks support by e-mail with the subject', () => {
    expect(doneForYouMailto('help@x.test')).toBe('mailto:help@x.test?subject=Done-for-you%20review%20widget%20setup');
  });

  it.each([
    [' Ana ', 4, ' Great ', { reviewer_name: 'Ana', rating: 4, text: 'Great' }],
    ['  ', 5, 'Great', null],
    ['Ana', 5, ' ', null],
  ])('testimonial %j', (name, rating, said, body) => {
    expect(testimonialBody(name, rating, said)).toEqual(body);
  });
});
