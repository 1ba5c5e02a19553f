import { describe, expect, it } from 'vitest';
import {
  actionHref,
  briefEmptyState,
  competitorBody,
  faviconUrl,
  initials,
  ratingText,
  siteLabel,
  topMoves,
  uncheckedLine,
} from './brief';

const action = (title: string, why = 'Because') => ({ title, why, effort: 'Low' });

describe('competitor briefs', () => {
  it('takes the first three moves of the notes when the brief has no top moves of its own', () => {
    const brief = {
      id: 'b',
      top_moves: [{ title: 'No reason' }],
      competitor_notes: [
        { actions: [action('A'), { why: 'no title' }] },
        { actions: [action('B'), action('C'), action('D')] },
      ],
    };
    expect(topMoves(brief).map((move) => move.title)).toEqual(['A', 'B', 'C']);
  });

  it('keeps the first three of its own top moves', () => {
    const brief = { id: 'b', top_moves: [action('1'), action('2'), action('3'), action('4')], competitor_notes: [] };
    expect(topMoves(brief).map((move) => move.title)).toEqual(['1', '2', '3']);
  });

  it.each([
    [{ rating: 4.6, review_count: null }, '4.6 stars'],
    [{ rating: 4.6, review_count: 212 }, '4.6 · 212 reviews'],
    [{ rating: 4, review_count: 0 }, '4.0 · 0 reviews'],
    [{ rating: null, review_count: 12 }, null],
  ])('rating of %j reads %j', (note, text) => expect(ratingText(note)).toBe(text));

  it.each([
    ['Joe Rapid Rooter Plumbing', 'JR'],
    ['acme', 'A'],
    ['  ', '?'],
    [undefined, '?'],
    ['élan vital', 'ÉV'],
  ])('the initials of %j are %s', (name, letters) => expect(initials(name)).toBe(letters));

  it.each([
    ['https://joes.example/', 'joes.example'],
    ['http://joes.example/pipes', 'joes.example/pipes'],
    ['joes.example', 'joes.example'],
  ])('%s is shown as %s', (site, label) => expect(siteLabel(site)).toBe(label));

  it.each([
    ['https://joes.example/pipes?x=1', 'https://joes.example/favicon.ico'],
    ['joes.example', null],
    ['javascript:alert(1)', null],
  ])('the icon of %s is at %j', (site, icon) => expect(faviconUrl(site)).toBe(icon));

  it('trims what it sends and sends a blank place as null', () => {
    expect(competitorBody(' Joe ', ' https://joes.example ', '  ')).toEqual({
      name: 'Joe',
      website: 'https://joes.example',
      place_id: null,
    });
    expect(competitorBody('Joe', 'https://j.example', ' ChIJ1 ').place_id).toBe('ChIJ1');
  });

  it.each([
    [false, 3, 'watch-off'],
    [true, 0, 'no-competitors'],
    [true, 2, 'no-briefs'],
  ])('watch on %s with %s competitors is empty as %s', (on, count, kind) => {
    expect(briefEmptyState(on, count)).toBe(kind);
  });

  it('names what could not be checked', () => {
    expect(uncheckedLine({ unchecked: ['Google rating', 'Pricing page'] })).toBe(
      "Couldn't check: Google rating, Pricing page",
    );
    expect(uncheckedLine({ unchecked: [] })).toBeNull();
  });

  it.each([
    ['/dashboard/campaigns', '/dashboard/campaigns'],
    ['//evil.example', null],
    ['https://evil.example', null],
    [undefined, null],
  ])('the action link %j leads to %j', (href, target) => expect(actionHref(href)).toBe(target));
});
