import { describe, expect, it } from 'vitest';
import { articleHref, articleList, articleOf, articleSearch, groupByCategory, paragraphs } from './articles';
import { helpArticlePath, helpArticlesPath } from './paths';

describe('the help centre', () => {
  it.each([
    ['', '/v1/dashboard/help/articles'],
    ['hour', '/v1/dashboard/help/articles?q=hour'],
    ['a&b c', '/v1/dashboard/help/articles?q=a%26b+c'],
  ])('lists %j at %s', (query, path) => {
    expect(helpArticlesPath(query)).toBe(path);
  });

  it('encodes the slug of one article', () => {
    expect(helpArticlePath('hours/../x y')).toBe('/v1/dashboard/help/articles/hours%2F..%2Fx%20y');
  });

  it('groups articles by category in the order of first appearance', () => {
    const articles = [
      { slug: 'a', category: 'Calls' },
      { slug: 'b', category: 'Hours' },
      { slug: 'c', category: 'Calls' },
    ];
    expect(groupByCategory(articles).map((group) => [group.category, group.articles.map((a) => a.slug)])).toEqual([
      ['Calls', ['a', 'c']],
      ['Hours', ['b']],
    ]);
  });

  it.each([
    ['One\n\nTwo\r\n  \r\nThree', ['One', 'Two', 'Three']],
    ['Line one\nline two', ['Line one\nline two']],
    [undefined, []],
  ])('splits %j into paragraphs', (body, parts) => {
    expect(paragraphs(body)).toEqual(parts);
  });

  it.each([
    ['q=hours&tab=2', 'hours', 'tab=2&article=hours'],
    ['', 'set up/phone', 'article=set+up%2Fphone'],
    ['article=old&q=x', 'new', 'article=new'],
  ])('opening an article from %j keeps the rest, drops q and sets article', (current, slug, search) => {
    expect(articleSearch(current, slug)).toBe(search);
  });

  it('links to an article with its slug encoded', () => {
    expect(articleHref('/dashboard/help', 'a&b')).toBe('/dashboard/help?article=a%26b');
  });

  it('reads only well-formed articles', () => {
    expect(articleList({ articles: [{ slug: 'a' }, null, { title: 'no slug' }] })).toEqual([{ slug: 'a' }]);
    expect(articleList(null)).toEqual([]);
    expect(articleOf({ article: { slug: 'a' } })).toEqual({ slug: 'a' });
    expect(articleOf({ article: null })).toBeNull();
  });
});
