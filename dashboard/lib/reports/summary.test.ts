import { describe, expect, it } from 'vitest';
import { comparison, dollars, objectionBars, reportKicker, showsTrend, trendPoints } from './summary';

describe('report figures', () => {
  it.each([
    [152_000, '$1,520'],
    [123_456_789, '$1,234,568'],
    [0, '$0'],
    [undefined, '$0'],
    ['12', '$0'],
  ])('%s cents read as %s', (value, text) => {
    expect(dollars(value)).toBe(text);
  });

  it.each([
    ['Last 90 days', 'Last 90 days. Estimated from'],
    ['', 'Estimated from'],
    [undefined, 'Estimated from'],
  ])('the kicker of period %j starts with %j', (period, start) => {
    expect(reportKicker({ period_label: period })).toMatch(new RegExp(`^${start}`));
  });

  it('makes one bar per objection with the rate in percent and the booked count', () => {
    const bars = objectionBars({
      conversion_by_objection: [
        { objection: 'price', label: 'Price', conversations: 6, booked: 2, conversion_rate: 0.333 },
        { objection: 'ask_spouse', conversations: 2, booked: 1, conversion_rate: 0.5 },
      ],
    });
    expect(bars.map(({ value, label }) => [Math.round(value), label])).toEqual([
      [33, 'Price · 2 booked of 6'],
      [50, 'ask_spouse · 1 booked of 2'],
    ]);
    expect(objectionBars({})).toEqual([]);
  });

  it.each([
    [[], false],
    [[1200], false],
    [[1200, 3400], true],
  ])('a sparkline of %j shows the trend: %s', (sparkline, shown) => {
    expect(showsTrend({ sparkline_cents: sparkline })).toBe(shown);
  });

  it('labels the trend weeks from 1 in dollars', () => {
    expect(trendPoints({ sparkline_cents: [1200, 3450] })).toEqual([
      { label: 'Week 1', dollars: 12 },
      { label: 'Week 2', dollars: 34.5 },
    ]);
  });
});

describe('the comparison block', () => {
  it.each([
    [0, 0, null, null],
    [5.1, 40_000, '5.1× return', '+$400 this week'],
    [-1, -5, null, null],
  ])('roi %s and gain %s give the badge %j and the pill %j', (roi, gain, badge, pill) => {
    const block = comparison({ comparison: { roi_multiple: roi, gain_cents: gain } });
    expect(block.badge).toBe(badge);
    expect(block.gain).toBe(pill);
  });

  it('labels the weekly rows and says what was kept since signup', () => {
    const block = comparison({
      comparison: { weekly: [{ without_ruvo_cents: 100, with_ruvo_cents: 300 }, {}] },
      since_signup: { days: 30, recovered_cents: 152_000, without_ruvo_cents: 50_160 },
    });
    expect(block.weekly).toEqual([
      { label: 'W1', without: 1, with: 3 },
      { label: 'W2', without: 0, with: 0 },
    ]);
    expect(block.sinceSignup).toBe("Since signup (30 days) you've kept $1,018 you would have lost without Ruvo.");
  });
});
