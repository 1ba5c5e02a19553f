import { describe, expect, it } from 'vitest';
import {
  aggregateLine,
  inboxConnected,
  initials,
  movedCardIds,
  shownCards,
  sourceLabel,
  starCount,
  visibilityChange,
  widgetAggregate,
  widgetCards,
} from './cards';
import { normaliseReviewWidgetSettings } from '../review-widget-settings';

const review = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  reviewer_name: `Name ${id}`,
  rating: 5,
  text: `Text ${id}`,
  created_at: '2026-01-01T00:00:00Z',
  source: 'manual',
  ...extra,
});

describe('widgetCards', () => {
  it('orders by sort order, ties newest first, with missing orders taking their position', () => {
    const cards = widgetCards(
      {
        reviews: [
          review('a', { sort_order: 2 }),
          review('b'),
          review('c', { sort_order: 1, created_at: '2026-03-01' }),
          review('d', { sort_order: 1, created_at: '2026-02-01' }),
        ],
      },
      null,
    );
    expect(cards.map((entry) => entry.id)).toEqual(['c', 'd', 'b', 'a']);
  });

  it('adds inbox reviews not on the widget after it, hidden; one already on it shows as the widget copy', () => {
    const cards = widgetCards(
      { reviews: [review('w1', { visible: false }), review('w2')] },
      { reviews: [review('w1', { source: 'google' }), review('g1', { source: 'google' })] },
    );
    expect(cards.map((entry) => [entry.id, entry.visible, entry.onWidget, entry.sort_order])).toEqual([
      ['w1', false, true, 0],
      ['w2', true, true, 1],
      ['g1', false, false, 101],
    ]);
    expect(visibilityChange(cards[0]!)).toEqual({ kind: 'patch', id: 'w1', visible: true });
    expect(visibilityChange(cards[2]!)).toEqual({
      kind: 'add',
      body: { reviewer_name: 'Name g1', rating: 5, text: 'Text g1' },
    });
  });

  it('reads broken replies as no cards', () => {
    expect(widgetCards({ reviews: 'x' }, { reviews: [null, { id: 3 }] })).toEqual([]);
  });
});

describe('shown reviews and their aggregate', () => {
  const cards = widgetCards(
    { reviews: [review('five'), review('three', { rating: 3 }), review('hidden', { visible: false })] },
    null,
  );
  it.each([
    ['star filter 4', { min_rating: 4 }, ['five'], '5.0 · 1 review'],
    ['no filter', {}, ['five', 'three'], '4.0 · 2 reviews'],
    ['at most one', { max_reviews: 1 }, ['five'], '5.0 · 1 review'],
    ['filter above all', { min_rating: 5, max_reviews: 1 }, ['five'], '5.0 · 1 review'],
  ])('%s', (_name, settings, ids, line) => {
    const shown = shownCards(cards, normaliseReviewWidgetSettings(settings));
    expect(shown.map((entry) => entry.id)).toEqual(ids);
    expect(aggregateLine(widgetAggregate(shown))).toBe(line);
  });

  it('nothing shown gives 0 and a dash', () => {
    expect(widgetAggregate([])).toEqual({ count: 0, average: 0 });
    expect(aggregateLine(widgetAggregate([]))).toBe('— · 0 reviews');
  });

  it('rounds the average to two decimals', () => {
    const three = widgetCards({ reviews: [review('a', { rating: 5 }), review('b', { rating: 4 }), review('c')] }, null);
    expect(widgetAggregate(three).average).toBe(4.67);
  });
});

describe('movedCardIds', () => {
  const cards = widgetCards({ reviews: [review('a'), review('b'), review('c')] }, null);
  it.each([
    ['the first card up', 'a', -1, ['a', 'b', 'c']],
    ['the first card down', 'a', 1, ['b', 'a', 'c']],
    ['the last card down', 'c', 1, ['a', 'b', 'c']],
    ['the middle card up', 'b', -1, ['b', 'a', 'c']],
    ['an unknown card', 'x', 1, ['a', 'b', 'c']],
  ] as const)('%s', (_name, id, step, ids) => {
    expect(movedCardIds(cards, id, step)).toEqual(ids);
  });
});

describe('labels', () => {
  it.each([
    ['google', 'Google'],
    [' Google_Business ', 'Google'],
    ['yelp', 'Yelp'],
    ['curated', 'Your site'],
    ['MANUAL', 'Your site'],
    ['facebook', 'Review'],
    [undefined, 'Review'],
  ])('source %s reads %s', (source, label) => {
    expect(sourceLabel(source)).toBe(label);
  });

  it.each([
    ['Ana Lopez Ruiz', 'AL'],
    ['  cher ', 'C'],
    ['', '?'],
    [null, '?'],
  ])('initials of %s are %s', (name, text) => {
    expect(initials(name)).toBe(text);
  });

  it.each([
    [4.4, 4],
    [0, 1],
    [9, 5],
    ['5', 1],
  ])('stars of %s are %s', (value, stars) => {
    expect(starCount(value)).toBe(stars);
  });

  it('only an explicit true counts as connected to Google', () => {
    expect([{ google_connected: true }, { google_connected: 'yes' }, undefined].map(inboxConnected)).toEqual([
      true,
      false,
      false,
    ]);
  });

  it('an inbox-only card switched off sends nothing', () => {
    const [only] = widgetCards(null, { reviews: [review('g')] });
    expect(visibilityChange({ ...only!, visible: true })).toEqual({ kind: 'none' });
  });
});
