import { describe, expect, it } from 'vitest';
import { conversationHref, liveSessionHref, placeholderValue, ticketHref } from './placeholder';

describe('placeholder routes', () => {
  it.each([
    ['conversation', '/dashboard/conversations/_/', '?id=42', '42'],
    ['conversation', '/dashboard/conversations/_', '', undefined],
    ['conversation', '/dashboard/conversations/_/', '?id=', undefined],
    ['conversation', '/dashboard/conversations/c%2F9/', '?id=42', 'c/9'],
    ['ticket', '/dashboard/tickets/_/', '?id=t%2F7', 't/7'],
    ['ticket', '/dashboard/tickets/t-9/', '?id=t%2F7', 't-9'],
    ['ticket', '/dashboard/tickets/_/', '', undefined],
    ['live', '/dashboard/live/_/', '?sessionId=s-1&id=9', 's-1'],
    ['live', '/dashboard/live/_/', '?id=9', undefined],
    ['ref', '/ref/_/', '?slug=bright-pipes', 'bright-pipes'],
    ['ref', '/ref/bright-pipes/', '?slug=other', 'bright-pipes'],
    ['ref', '/ref/bright%20pipes', '', 'bright pipes'],
    ['ref', '/ref/_', '', undefined],
    ['reset', '/reset/__placeholder/', '', '__placeholder'],
    ['reset', '/reset/abc123/', '?x=1', 'abc123'],
    ['invite', '/invite/tok%E0', '', 'tok%E0'],
    ['invite', '/login', '', undefined],
  ] as const)('%s at %s%s reads %j', (route, pathname, search, expected) => {
    expect(placeholderValue(route, pathname, search)).toBe(expected);
  });

  it('links to the exported detail pages with the value in the query', () => {
    expect(conversationHref(42)).toBe('/dashboard/conversations/_?id=42');
    expect(ticketHref('a b&c')).toBe('/dashboard/tickets/_?id=a%20b%26c');
    expect(liveSessionHref('s/1')).toBe('/dashboard/live/_?sessionId=s%2F1');
  });

  it('reads back what its own links carry', () => {
    const link = new URL(conversationHref('c?&=#1'), 'http://127.0.0.1');
    expect(placeholderValue('conversation', link.pathname, link.search)).toBe('c?&=#1');
  });
});

describe('the live console address', () => {
  it.each([
    ['/dashboard/live/s%2F9/', '?sessionId=other', 's/9'],
    ['/dashboard/live/_/', '?sessionId=s%201', 's 1'],
    ['/dashboard/live/_/', '', undefined],
  ])('%s%s reads %j', (pathname, search, expected) => {
    expect(placeholderValue('live', pathname, search)).toBe(expected);
  });
});
