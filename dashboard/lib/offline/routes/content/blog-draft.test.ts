import { describe, expect, it } from 'vitest';
import { REVIEW_WIDGET_DEFAULTS } from '../../../content/review-widget-settings';
import { wordCount } from '../../../content/word-count';
import { draftBody, MINIMUM_DRAFT_WORDS, tradeOfKeyword } from './blog-draft';
import { embedSnippet } from './hub';
import { seasonOf } from './monthly-topics';

describe('the draft template', () => {
  it('pads a short template to the minimum with the closing sentence', () => {
    const body = draftBody('Leaks', 'Leak Repair', '');
    expect(wordCount(body)).toBeGreaterThanOrEqual(MINIMUM_DRAFT_WORDS);
    expect(body).toContain('a local shop wrote this as a local-SEO draft for leak repair.');
    expect(body).toContain(
      'Keep the copy educational and local. Repeat the checks, the call-a-pro cue, and the no-invented-facts rule until the draft is long enough for a useful landing page on leak repair.',
    );
    expect(body.match(/^### /gm)).toHaveLength(9);
  });

  it.each([
    ['Plumbing leaks', 'plumbing'],
    ['furnace repair', 'HVAC'],
    ['Electrician near me', 'electrical'],
    ['house cleaning', 'cleaning'],
    ['roof repair', 'roofing'],
    ['landscaping ideas', 'landscaping'],
    ['abc', 'service'],
  ])('%j is about %j', (keyword, trade) => {
    expect(tradeOfKeyword(keyword)).toBe(trade);
  });

  it.each([
    [12, 'winter'],
    [2, 'winter'],
    [3, 'spring'],
    [8, 'summer'],
    [11, 'fall'],
  ])('month %i is %s', (month, season) => {
    expect(seasonOf(month)).toBe(season);
  });
});

describe('the review widget snippet', () => {
  it('keeps a hostile widget id inside its quotes', () => {
    const snippet = embedSnippet('x"><script>alert(1)</script>', REVIEW_WIDGET_DEFAULTS, 'https://api.example');
    expect(snippet.match(/<script/g)).toHaveLength(1);
    expect(snippet.match(/<\/script>/g)).toHaveLength(1);
    expect(snippet).toContain('id="ruvo-reviews-x&quot;&gt;&lt;script&gt;');
  });
});
