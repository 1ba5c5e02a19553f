import { describe, expect, it } from 'vitest';
import { D, itRequestsPaths } from '../testing/api-calls';
import { searchApi } from './api';
import { hitSections, isPaletteShortcut, sendableQuery } from './palette';

describe('the search palette', () => {
  it.each<[string, string | null]>([
    ['a', null],
    [' a ', null],
    ['ab', 'ab'],
    ['  Maria G ', 'Maria G'],
  ])('sends %j as %j', (text, query) => {
    expect(sendableQuery(text)).toBe(query);
  });

  it.each<[{ key: string; ctrlKey: boolean; metaKey: boolean }, boolean]>([
    [{ key: 'k', ctrlKey: true, metaKey: false }, true],
    [{ key: 'K', ctrlKey: false, metaKey: true }, true],
    [{ key: 'k', ctrlKey: false, metaKey: false }, false],
    [{ key: 'j', ctrlKey: true, metaKey: false }, false],
  ])('shortcut %j is %s', (event, expected) => {
    expect(isPaletteShortcut(event)).toBe(expected);
  });

  it('shows the non-empty sections in order, with fallbacks and targets', () => {
    const sections = hitSections({
      customers: [{ id: 'p1', name: 'Maria & Co', phone: '555' }],
      conversations: [{ id: 'c/1', customer_name: null, summary: 'Leak' }],
      appointments: [],
    });
    expect(sections).toEqual([
      {
        heading: 'Conversations',
        rows: [{ key: 'c-c/1', title: 'Customer', detail: 'Leak', href: '/dashboard/conversations/_?id=c%2F1' }],
      },
      {
        heading: 'Customers',
        rows: [{ key: 'p-p1', title: 'Maria & Co', detail: '555', href: '/dashboard/customers?q=Maria%20%26%20Co' }],
      },
    ]);
    expect(hitSections({})).toEqual([]);
  });
});

describe('values in request paths', () => {
  itRequestsPaths(searchApi, [['search', (api) => api.searchWorkspace('a&b c'), `${D}/search?q=a%26b%20c`]]);
});
