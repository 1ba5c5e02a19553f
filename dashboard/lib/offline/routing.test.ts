import { describe, expect, it } from 'vitest';
import type { BackendArea } from './context';
import { buildRouteTable, dispatch, matchPath, PASSTHROUGH, route } from './routing';
import { readRequest } from './request';
import { call, load, makeWorld } from './testing';

describe('path rules', () => {
  it.each([
    ['exact', '/v1/dashboard/settings', '/v1/dashboard/settings', []],
    ['exact', '/v1/dashboard/settings', '/v1/dashboard/settings/', null],
    ['exact', '/v1/dashboard/notifications/<id>/read', '/v1/dashboard/notifications/n%201/read', ['n 1']],
    ['exact', '/v1/dashboard/notifications/<id>/read', '/v1/dashboard/notifications//read', null],
    ['exact', '/v1/dashboard/notifications/<id>/read', '/v1/dashboard/notifications/a/b/read', null],
    ['tree', '/v1/dashboard/campaigns', '/v1/dashboard/campaigns', []],
    ['tree', '/v1/dashboard/campaigns', '/v1/dashboard/campaigns/7/send', []],
    ['tree', '/v1/dashboard/campaigns', '/v1/dashboard/campaignsX', null],
    ['prefix', '/v1/public/ref/', '/v1/public/ref/abc', []],
    ['prefix', '/v1/public/ref/', '/v1/public/refx', null],
  ] as const)('%s %s against %s', (match, path, given, expected) => {
    expect(matchPath({ match, path }, given)).toEqual(expected);
  });
});

describe('routing table', () => {
  type Ctx = { seen: string[] };
  const table = buildRouteTable<Ctx>([
    {
      'tickets-and-network-only': [route('ANY', '/v1/dashboard/campaigns', () => 'campaigns', 'tree')],
      'deep-dive': [route('ANY', '/v1/dashboard/deep-dive', () => PASSTHROUGH, 'prefix')],
    },
    {
      'sign-in': [route('POST', '/v1/thing', () => 'first (POST)')],
      people: [route(['GET', 'POST'], '/v1/thing', () => 'later (GET or POST)')],
    },
  ]);
  const answer = (method: string, path: string) => dispatch(table, { seen: [] }, readRequest(path, { method }));

  it.each([
    ['POST', '/v1/thing', 'first (POST)'],
    ['GET', '/v1/thing', 'later (GET or POST)'],
    ['DELETE', '/v1/thing', PASSTHROUGH],
    ['GET', '/v1/dashboard/campaigns/1', 'campaigns'],
    ['GET', '/v1/dashboard/campaignsX', PASSTHROUGH],
    ['GET', '/v1/dashboard/deep-dive/session', PASSTHROUGH],
  ])('%s %s', (method, path, expected) => {
    expect(answer(method, path)).toBe(expected);
  });

  it('orders rows by slot, whatever the order the areas are given in', () => {
    const rows = buildRouteTable([
      { people: [route('GET', '/late', () => 1)] },
      { 'sign-in': [route('GET', '/early', () => 2)] },
    ]);
    expect(rows.map((row) => row.path)).toEqual(['/early', '/late']);
  });

  it.each([
    ['PUT', '/v1/dashboard/settings'],
    ['DELETE', '/v1/dashboard/notifications'],
    ['GET', '/v1/dashboard/digest'],
    ['GET', '/v1/dashboard/settingsX'],
    ['POST', '/v1/dashboard/notifications/read-all/extra'],
  ])('passes %s %s through to the network', (method, path) => {
    expect(call(load(makeWorld()), method, path)).toBe(PASSTHROUGH);
  });

  it.each([
    ['GET', '/v1/dashboard', 'ruvo_status'],
    ['GET', '/v1/dashboard/snapshot', 'unread_messages'],
    ['GET', '/v1/dashboard/settings', 'client'],
    ['PATCH', '/v1/dashboard/settings', 'entries_added'],
    ['GET', '/v1/dashboard/admin/mode', 'audit_log'],
    ['GET', '/v1/dashboard/texting', 'prospecting_notice'],
    ['POST', '/v1/dashboard/notifications/n1/read', 'ok'],
    ['GET', '/v1/dashboard/owner-notifications/stream', 'cursor'],
    ['DELETE', '/v1/dashboard/owner-notifications/devices/d1', 'removed'],
    ['POST', '/v1/dashboard/client-errors', 'accepted'],
    ['GET', 'https://api.example.com/api/v1/dashboard/me', 'mfa_enabled'],
  ])('answers %s %s locally', (method, path, key) => {
    expect(
      call(load(makeWorld()), method, path, method === 'GET' || method === 'DELETE' ? undefined : {}),
    ).toHaveProperty(key);
  });

  it('lets a later area add rows to a slot without replacing the built-in ones', () => {
    const extra: BackendArea = { 'search-reports': [route('GET', '/v1/dashboard/reports', () => ({ from: 'extra' }))] };
    const backend = load(makeWorld(), [extra]);
    expect(call(backend, 'GET', '/v1/dashboard/reports')).toEqual({ from: 'extra' });
    expect(call(backend, 'GET', '/v1/dashboard/search?q=ma')).toHaveProperty('customers');
  });

  it('gives an area made per instance its own state, fresh on every reload', () => {
    const world = makeWorld();
    const counting = () => {
      let count = 0;
      return { 'tickets-and-network-only': [route('POST', '/v1/dashboard/tickets', () => ({ number: (count += 1) }))] };
    };
    const page = load(world, [counting]);
    call(page, 'POST', '/v1/dashboard/tickets', {});
    expect(call(page, 'POST', '/v1/dashboard/tickets', {})).toEqual({ number: 2 });
    expect(call(load(world, [counting]), 'POST', '/v1/dashboard/tickets', {})).toEqual({ number: 1 });
  });
});
