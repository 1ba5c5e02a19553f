import { describe, expect, it } from 'vitest';
import { referralFigures, referralLink } from './referral-rules';

describe('the referral overview', () => {
  it('shows four zeros without stats', () => {
    expect(referralFigures({}, 'en-US').map((figure) => figure.value)).toEqual(['0', '0', '0', '0']);
    expect(referralFigures({ stats: null }, 'en-US')[0].line).toBe('0 credited after first payment');
  });

  it('groups the counts by the locale', () => {
    const figures = referralFigures({ stats: { credited: 1234, signed_up: 2, clicks: 56789, reversed: 1 } }, 'en-US');
    expect(figures.map((figure) => [figure.label, figure.value])).toEqual([
      ['Free months earned', '1,234'],
      ['Pending', '2'],
      ['Clicks', '56,789'],
      ['Reversed', '1'],
    ]);
    expect(figures[0].line).toBe('1,234 credited after first payment');
  });

  it.each<[unknown, string | null]>([
    [{ link: { url: 'https://ruvo.ai/r/abc' } }, 'https://ruvo.ai/r/abc'],
    [{ link: { slug: 'abc' } }, null],
    [{}, null],
  ])('link of %j', (overview, link) => expect(referralLink(overview as never)).toBe(link));
});
