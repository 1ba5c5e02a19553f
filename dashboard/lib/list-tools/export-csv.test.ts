import { describe, expect, it } from 'vitest';
import {
  EXPORT_NEEDS_SERVICE,
  EXPORT_SIGNED_OUT,
  exportCsvWith,
  offeredFileName,
  type ExportCsvDeps,
} from './export-csv';

interface World {
  deps: ExportCsvDeps;
  requests: { url: string; init?: RequestInit }[];
  saved: { name: string; text: Promise<string> }[];
}

function world(
  reply: () => Response,
  {
    token = 'tok',
    cookieSession = false,
    online = true,
  }: { token?: string | null; cookieSession?: boolean; online?: boolean } = {},
): World {
  const requests: World['requests'] = [];
  const saved: World['saved'] = [];
  return {
    requests,
    saved,
    deps: {
      session: () => ({ token, cookieSession }),
      isOnline: () => online,
      apiBase: () => 'https://api.example',
      authHeaders: (_method, given) => ({
        credentials: 'include',
        headers: given ? { Authorization: `Bearer ${given}` } : ({} as Record<string, string>),
      }),
      fetch: async (input, init) => {
        requests.push({ url: String(input), init });
        return reply();
      },
      save: (file, name) => saved.push({ name, text: file.text() }),
    },
  };
}

const csv =
  (headers: Record<string, string> = {}) =>
  () =>
    new Response('name\nAda\n', { status: 200, headers: { 'Content-Type': 'text/csv', ...headers } });

describe('exportCsv', () => {
  it('asks for the list with the filters that have a value and saves the reply under the offered name', async () => {
    const w = world(csv({ 'Content-Disposition': 'attachment; filename="conversations-2026.csv"' }));
    await exportCsvWith(w.deps, 'conversations', { q: 'a b', bucket: '', scope: 'mine', ids: 'c1,c2' });
    expect(w.requests.map((r) => r.url)).toEqual([
      'https://api.example/v1/dashboard/export/conversations.csv?q=a%20b&scope=mine&ids=c1%2Cc2',
    ]);
    expect(w.requests[0].init).toMatchObject({
      method: 'GET',
      credentials: 'include',
      headers: { Authorization: 'Bearer tok' },
    });
    expect(w.saved.map((s) => s.name)).toEqual(['conversations-2026.csv']);
    expect(await w.saved[0].text).toBe('name\nAda\n');
  });

  it('names the file after the list without an offered name', async () => {
    const w = world(csv());
    await exportCsvWith(w.deps, 'customers');
    expect(w.requests[0].url).toBe('https://api.example/v1/dashboard/export/customers.csv');
    expect(w.saved.map((s) => s.name)).toEqual(['ruvo-customers.csv']);
  });

  it('exports with a cookie session and no token', async () => {
    const w = world(csv(), { token: null, cookieSession: true });
    await exportCsvWith(w.deps, 'calls');
    expect(w.saved.map((s) => s.name)).toEqual(['ruvo-calls.csv']);
  });

  it.each([
    ['no session', { token: null, cookieSession: false }, EXPORT_SIGNED_OUT],
    ['offline', { online: false }, EXPORT_NEEDS_SERVICE],
  ])('fails before any request with %s', async (_case, options, message) => {
    const w = world(csv(), options);
    await expect(exportCsvWith(w.deps, 'customers')).rejects.toThrow(message);
    expect(w.requests).toEqual([]);
    expect(w.saved).toEqual([]);
  });

  it.each([
    ['the reply text', () => new Response('Export limit reached', { status: 429 }), 'Export limit reached'],
    ['the status without a text', () => new Response('', { status: 500 }), 'HTTP 500'],
    [
      'a web page in the service place',
      () => new Response('<!doctype html>', { status: 200, headers: { 'Content-Type': 'text/html; charset=utf-8' } }),
      EXPORT_NEEDS_SERVICE,
    ],
  ])('fails with %s and saves nothing', async (_case, reply, message) => {
    const w = world(reply);
    await expect(exportCsvWith(w.deps, 'appointments')).rejects.toThrow(message);
    expect(w.saved).toEqual([]);
  });
});

describe('offered file name', () => {
  it.each([
    ['attachment; filename="ruvo-conversations.csv"', 'ruvo-conversations.csv'],
    ['attachment; filename=list.csv; size=3', 'list.csv'],
    ['attachment; filename="../../.bashrc"', '.bashrc'],
    ['attachment; filename="C:\\Users\\me\\x.csv"', 'x.csv'],
    ['attachment; filename="dir/"', null],
    ['attachment; filename=".."', null],
    ['attachment', null],
    [null, null],
  ])('%j gives %j', (header, name) => expect(offeredFileName(header)).toBe(name));
});
