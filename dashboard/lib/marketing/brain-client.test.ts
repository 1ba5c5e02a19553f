import { describe, expect, it } from 'vitest';
import { memoryStorage, type KeyValueStorage } from '../page-storage';
import { createBrainClient, type BrainClientEnv } from './brain-client';
import { BrainError, isBrainUnavailable } from './brain-error';

const NOW = Date.parse('2026-03-10T15:00:00Z');
const ONLINE = 'https://api.example.test/';

interface Setup {
  base?: string;
  storage?: KeyValueStorage | null;
  token?: string | null;
  clientId?: string | null;
  reply?: () => Response | Promise<Response>;
}

function setup({ base = ONLINE, storage = memoryStorage(), token = 'tok', clientId = 'c1', reply }: Setup = {}) {
  const requests: { url: string; init: RequestInit; headers: Headers }[] = [];
  const env: BrainClientEnv = {
    apiBaseSetting: base,
    defaultApiBase: 'https://maker.example.test',
    fetch: (async (url: string, init: RequestInit) => {
      requests.push({ url, init, headers: new Headers(init.headers) });
      return reply ? reply() : json(200, { ok: true });
    }) as typeof fetch,
    storage: () => storage,
    token: () => token,
    clientId: () => clientId,
    now: () => NOW,
  };
  return { client: createBrainClient(env), requests };
}

const json = (status: number, body: unknown, statusText = '') =>
  new Response(JSON.stringify(body), { status, statusText, headers: { 'Content-Type': 'application/json' } });

async function failureOf(run: Promise<unknown>): Promise<BrainError> {
  try {
    await run;
  } catch (error) {
    return error as BrainError;
  }
  throw new Error('no failure');
}

const throwing: KeyValueStorage = {
  getItem: () => {
    throw new Error('blocked');
  },
  setItem: () => undefined,
  removeItem: () => undefined,
};

describe('the marketing client configuration', () => {
  it.each([
    ['an absolute address loses one trailing slash', 'https://api.example.test/', 'https://api.example.test'],
    ['an http address is kept', 'http://127.0.0.1:9000', 'http://127.0.0.1:9000'],
    ['an empty setting uses the maker address', '', 'https://maker.example.test'],
    ['a relative setting uses the maker address', '/api', 'https://maker.example.test'],
  ])('%s', (_name, base, expected) => {
    expect(setup({ base }).client.getBrainConfig()).toEqual({ baseUrl: expected });
  });

  it('hands out a copy of the configuration', () => {
    const { client } = setup();
    client.getBrainConfig().baseUrl = 'changed';
    expect(client.getBrainConfig().baseUrl).toBe('https://api.example.test');
  });
});

describe('the offline mock', () => {
  const offline: [string, Setup][] = [
    ['no service address', { base: '' }],
    ['forced offline', { storage: memoryStorage({ 'ruvo-force-offline': '1' }) }],
  ];

  it.each(offline)('answers the lead list without a request when %s', async (_name, options) => {
    const { client, requests } = setup(options);
    expect(await client.brainApi.leadsList()).toEqual({ leads: [], count: 0, tenant_id: 'c1' });
    expect(requests).toEqual([]);
  });

  it.each(offline)('still sends the lead discovery when %s', async (_name, options) => {
    const { client, requests } = setup(options);
    await client.brainApi.discoverLeads({ niche: 'HVAC', city: 'Denver' });
    expect(requests.map((request) => request.url)).toEqual([
      expect.stringMatching(/\/v1\/marketing\/leads\/discover$/),
    ]);
  });

  it('answers the outreach snapshot and a run, with the local tenant when nobody is signed in', async () => {
    const { client, requests } = setup({ base: '', clientId: null });
    expect(await client.brainApi.outreachSnapshot()).toEqual({
      queue: { pending: 0, sending: 0, sent: 0, failed: 0, cancelled: 0 },
      tenant_id: 'local-tenant',
    });
    expect(await client.brainApi.outreachRun()).toEqual({
      attempted: 0,
      sent: 0,
      failed: 0,
      skipped: 0,
      started_at: '2026-03-10T15:00:00.000Z',
      finished_at: '2026-03-10T15:00:00.000Z',
    });
    expect(requests).toEqual([]);
  });

  it.each([
    ['the marketing snapshot', 'GET', '/v1/marketing/snapshot'],
    ['a lead list with a query', 'GET', '/v1/marketing/leads?limit=5'],
    ['a write to the lead list', 'POST', '/v1/marketing/leads'],
  ])('passes %s to the network', async (_name, method, path) => {
    const { client, requests } = setup({ base: '' });
    await client.brainFetch(path, { method });
    expect(requests.map((request) => request.url)).toEqual([`https://maker.example.test${path}`]);
  });

  it('is off online, and a storage that cannot be read counts as not forced offline', async () => {
    for (const storage of [memoryStorage({ 'ruvo-force-offline': '0' }), throwing, null]) {
      const { client, requests } = setup({ storage });
      await client.brainApi.leadsList();
      expect(requests).toHaveLength(1);
    }
  });

  it('sends the CSV import to the network even offline', async () => {
    const { client, requests } = setup({ base: '', reply: () => json(200, { imported: 2 }) });
    expect(await client.brainApi.importLeadsCsv(new Blob(['a,b']), '')).toEqual({ imported: 2 });
    expect(requests[0].url).toBe('https://maker.example.test/v1/marketing/leads/import?default_niche=general');
  });
});

describe('requests to the marketing service', () => {
  it('refuses a path without a leading slash', async () => {
    const error = await failureOf(setup().client.brainFetch('v1/marketing/leads'));
    expect(error).toBeInstanceOf(BrainError);
    expect([error.message, error.status, error.payload]).toEqual([
      "brainFetch path must start with '/'",
      0,
      { path: 'v1/marketing/leads' },
    ]);
  });

  it.each([
    ['the stored token', { token: 'tok' }, {}, 'Bearer tok'],
    ['the override instead of the stored token', { token: 'tok' }, { tokenOverride: 'other' }, 'Bearer other'],
    ['no header for an empty override', { token: 'tok' }, { tokenOverride: '' }, null],
    ['no header without a token', { token: null }, {}, null],
  ])('sends %s', async (_name, options: Setup, fetchOptions, expected) => {
    const { client, requests } = setup(options);
    await client.brainFetch('/v1/marketing/leads', fetchOptions);
    expect(requests[0].headers.get('Authorization')).toBe(expected);
  });

  it('sends the discovery defaults as JSON', async () => {
    const { client, requests } = setup();
    await client.brainApi.discoverLeads({ niche: 'HVAC', city: 'Denver' });
    expect(requests[0].init.method).toBe('POST');
    expect(requests[0].headers.get('Content-Type')).toBe('application/json');
    expect(JSON.parse(String(requests[0].init.body))).toEqual({
      niche: 'HVAC',
      city: 'Denver',
      limit: 25,
      source: 'maps',
      persist: true,
    });
  });

  it('keeps a content type given by the caller and adds none without a body', async () => {
    const { client, requests } = setup();
    await client.brainFetch('/v1/x', { method: 'POST', body: 'a=1', headers: { 'Content-Type': 'text/plain' } });
    await client.brainFetch('/v1/y');
    expect(requests.map((request) => request.headers.get('Content-Type'))).toEqual(['text/plain', null]);
    expect(requests[0].init.credentials).toBeUndefined();
  });

  it('uploads the CSV as multipart with the token and the encoded niche, and no content type of its own', async () => {
    const { client, requests } = setup();
    await client.brainApi.importLeadsCsv(new Blob(['name\nAcme']), 'Air & heat');
    const [request] = requests;
    expect(request.url).toBe('https://api.example.test/v1/marketing/leads/import?default_niche=Air%20%26%20heat');
    expect(request.headers.get('Authorization')).toBe('Bearer tok');
    expect(request.headers.get('Content-Type')).toBeNull();
    expect((request.init.body as FormData).get('file')).toBeInstanceOf(Blob);
  });

  it.each([
    ['JSON', () => json(200, { count: 1 }), { count: 1 }],
    ['text that is not JSON', () => new Response('plain words', { status: 200 }), 'plain words'],
    ['an empty body', () => new Response('', { status: 200 }), null],
  ])('reads a reply of %s', async (_name, reply, expected) => {
    expect(await setup({ reply }).client.brainApi.marketingSnapshot()).toEqual(expected);
  });

  it.each([
    ['the detail of a 503', () => json(503, { detail: 'not ready' }), 'not ready', 503, true],
    ['a detail that is not text', () => json(422, { detail: [{ msg: 'bad' }] }), '[{"msg":"bad"}]', 422, false],
    [
      'the status line without a detail',
      () => json(500, { error: 'x' }, 'Server Error'),
      '500 Server Error',
      500,
      false,
    ],
    ['a 404', () => new Response('nope', { status: 404, statusText: 'Not Found' }), '404 Not Found', 404, true],
    ['a 401, which signs nobody out', () => json(401, { detail: 'expired' }), 'expired', 401, false],
  ])('fails with %s', async (_name, reply, message, status, unavailable) => {
    const error = await failureOf(setup({ reply }).client.brainApi.leadsList());
    expect(error).toBeInstanceOf(BrainError);
    expect([error.message, error.status]).toEqual([message, status]);
    expect(isBrainUnavailable(error)).toBe(unavailable);
  });

  it('fails with the transport error when no service answers', async () => {
    const reply = () => Promise.reject(new TypeError('Failed to fetch'));
    const error = await failureOf(setup({ reply }).client.brainApi.marketingSnapshot());
    expect([error.message, error.status, error.payload]).toEqual(['Brain unreachable: Failed to fetch', 0, null]);
    expect(isBrainUnavailable(error)).toBe(false);
  });

  it('tells only its own errors apart as unavailable', () => {
    expect(isBrainUnavailable(Object.assign(new Error('x'), { status: 503 }))).toBe(false);
    expect(isBrainUnavailable(new BrainError('x', 503, null))).toBe(true);
  });
});
