import { describe, expect, it, vi } from 'vitest';
import { deepLinkAction, deepLinkToRoute, revalidateDeepLinkKeys } from './deep-links';

describe('deepLinkToRoute', () => {
  it.each([
    ['ruvo://invite', undefined],
    ['ruvo://invite/', undefined],
    ['ruvo://invite/abc', '/invite/abc'],
    ['ruvo://reset/t1?x=2', '/reset/t1?x=2'],
    ['ruvo://Login?x=1', '/login?x=1'],
    ['ruvo://onboarding', '/onboarding'],
    ['ruvo://dashboard', '/dashboard'],
    ['ruvo://dashboard//settings/integrations?oauth=connected', '/dashboard/settings/integrations?oauth=connected'],
    ['ruvo://billing', '/dashboard'],
    ['ruvo://billing?tab=1', '/dashboard?tab=1'],
    ['ruvo-dev://login', '/login'],
    ['http://x', undefined],
    ['not a link', undefined],
  ])('%s → %s', (link, route) => {
    expect(deepLinkToRoute(link)).toBe(route);
  });
});

describe('a deep-link event', () => {
  it.each([
    [
      ['ruvo://dashboard/settings/integrations?oauth=connected', 'ruvo://login'],
      { route: '/dashboard/settings/integrations?oauth=connected', revalidate: true },
    ],
    ['ruvo://dashboard/settings', { route: '/dashboard/settings', revalidate: false }],
    ['', undefined],
    [[], undefined],
    [42, undefined],
    ['mailto:a@b.c', undefined],
  ])('%j → %j', (payload, action) => {
    expect(deepLinkAction(payload)).toEqual(action);
  });

  it('revalidates every text key under the three prefixes', async () => {
    const keys = [
      '/v1/dashboard/settings',
      '/v1/dashboard/settings/sso',
      '/v1/dashboard/appointments?d=1',
      '/v1/dashboard/calendar-events',
      '/v1/dashboard/customers',
      ['/v1/dashboard/settings'],
    ];
    const seen: unknown[] = [];
    await revalidateDeepLinkKeys(async (matches) => seen.push(...keys.filter(matches)));
    expect(seen).toEqual(keys.slice(0, 4));
    const revalidate = vi.fn().mockResolvedValue(undefined);
    await revalidateDeepLinkKeys(revalidate);
    expect(revalidate).toHaveBeenCalledTimes(3);
  });
});
