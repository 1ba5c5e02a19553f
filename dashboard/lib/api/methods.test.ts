import { describe, expect, it } from 'vitest';
import { fakePage, json } from '../testing/fake-page';
import { createApiClient, type ApiRequestOptions } from './client';
import { createApi, type ContentCachePort } from './methods';

function recording(reply: unknown = {}, cache: Partial<ContentCachePort> = {}) {
  const calls: { path: string; options: ApiRequestOptions }[] = [];
  const writes: unknown[][] = [];
  const port = <K extends keyof ContentCachePort>(name: K) =>
    (cache[name] ?? ((...args: unknown[]) => void writes.push([name, ...args]))) as ContentCachePort[K];
  const api = createApi({
    apiFetch: async <T>(path: string, options: ApiRequestOptions = {}) => {
      calls.push({ path, options });
      return reply as T;
    },
    uploadChatterboxClone: async <T>() => ({}) as T,
    contentCache: {
      putCachedPack: port('putCachedPack'),
      clearCachedPack: port('clearCachedPack'),
      putCachedPost: port('putCachedPost'),
      removeCachedPost: port('removeCachedPost'),
    },
  });
  return { api, calls, writes };
}

type Api = ReturnType<typeof createApi>;
const D = '/v1/dashboard';
const hostile = 'x/../../settings';
const encoded = 'x%2F..%2F..%2Fsettings';

describe('values in request paths', () => {
  it.each<[string, (api: Api) => Promise<unknown>, string]>([
    ['conversation', (api) => api.conversation(hostile), `${D}/conversations/${encoded}`],
    ['setConversationMode', (api) => api.setConversationMode(hostile, 'human'), `${D}/conversations/${encoded}/mode`],
    ['sendOwnerMessage', (api) => api.sendOwnerMessage(hostile, 'hi'), `${D}/conversations/${encoded}/messages`],
    ['updateVoiceRule', (api) => api.updateVoiceRule(hostile, {}), `${D}/voice/rules/${encoded}`],
    ['deleteBlogPost', (api) => api.deleteBlogPost('c1', hostile), `${D}/content/blog/${encoded}`],
    ['exportBlogPost', (api) => api.exportBlogPost('p 1', 'md&x=1'), `${D}/content/blog/p%201/export?format=md%26x%3D1`],
    ['getAddonSettings', (api) => api.getAddonSettings('../me'), `${D}/addons/..%2Fme`],
    ['callLogs', (api) => api.callLogs(), `${D}/call-logs?limit=50`],
    ['availablePhoneNumbers', (api) => api.availablePhoneNumbers('41 5'), `${D}/channels/phone/available?country=US&area_code=41%205`],
    ['outboundDrafts', (api) => api.outboundDrafts('a&b'), `${D}/outbound-drafts?status=a%26b`],
    ['home', (api) => api.home(), D],
  ])('%s', async (_name, call, path) => {
    const { api, calls } = recording();
    await call(api);
    expect(calls[0].path).toBe(path);
  });
});

describe('request bodies and options', () => {
  it.each<[string, (api: Api) => Promise<unknown>, Partial<ApiRequestOptions> & { json?: unknown }]>([
    ['login', (api) => api.login('a@b.c', 'pw'), { method: 'POST', json: { email: 'a@b.c', password: 'pw' }, unauthenticated: true, requireNetwork: true }],
    ['completeMfaLogin', (api) => api.completeMfaLogin('m', '123456'), { json: { mfa_token: 'm', code: '123456' }, unauthenticated: true, requireNetwork: true }],
    ['discoverSso', (api) => api.discoverSso('a@b.c'), { unauthenticated: true, requireNetwork: true }],
    ['completeSso', (api) => api.completeSso('t'), { json: { ticket: 't' }, unauthenticated: true, requireNetwork: true }],
    ['enrollMfa signed in', (api) => api.enrollMfa(), { method: 'POST', json: {} }],
    ['confirmMfa while signing in', (api) => api.confirmMfa('1', 'm'), { json: { code: '1', mfa_token: 'm' }, unauthenticated: true }],
    ['logout', (api) => api.logout(), { method: 'POST', ignoreUnauthorized: true }],
    ['refreshSession when asked', (api) => api.refreshSession({ ignoreUnauthorized: true }), { ignoreUnauthorized: true }],
    ['patchSettings when asked', (api) => api.patchSettings({ city: null }, { requireNetwork: true }), { method: 'PATCH', json: { city: null }, requireNetwork: true }],
    ['wordpressPush without a title', (api) => api.wordpressPush(), { json: { title: null } }],
    ['deepDiveSkip without a topic', (api) => api.deepDiveSkip(), { json: {} }],
    ['provisionPhone', (api) => api.provisionPhone(undefined, 'US', '+15550100'), { json: { country: 'US', phone_number: '+15550100' } }],
    ['swapPhoneNumber', (api) => api.swapPhoneNumber('+1555'), { json: { phone_number: '+1555', confirm: true } }],
    ['previewWebsite', (api) => api.previewWebsite('https://x.test'), { requireNetwork: true }],
    ['voiceSettings', (api) => api.voiceSettings(), { ignoreUnauthorized: true }],
  ])('%s', async (_name, call, expected) => {
    const { api, calls } = recording();
    await call(api);
    const { json: body, ...options } = expected;
    expect(calls[0].options).toMatchObject(options);
    if (body !== undefined) expect(JSON.parse(calls[0].options.body as string)).toEqual(body);
  });

  it('a real account never lands in the offline sign-in when the network is down', async () => {
    const page = fakePage({ localAnswer: { token: 'offline-demo' }, replies: [new TypeError('Failed to fetch')] });
    const client = createApiClient(page.env);
    const api = createApi({ apiFetch: client.apiFetch, uploadChatterboxClone: client.uploadChatterboxClone, contentCache: recording().api as never });
    await expect(api.login('owner@shop.test', 'secret')).rejects.toThrow('Failed to fetch');
    expect(page.local).toEqual([]);
  });
});

describe('content cache', () => {
  const post = { id: 'p1', client_id: 'c1', title: 'T' };
  it('stores packs and posts of successful content calls under their workspace', async () => {
    const pack = recording({ client_id: 'c1', pages: [] });
    await pack.api.generateStarterPack({});
    await pack.api.clearStarterPack('c1');
    expect(pack.writes).toEqual([
      ['putCachedPack', 'c1', { client_id: 'c1', pages: [] }],
      ['clearCachedPack', 'c1'],
    ]);

    const posts = recording(post);
    await posts.api.generateBlogPost({});
    await posts.api.approveBlogPost('p1');
    await posts.api.deleteBlogPost('c1', 'p1');
    expect(posts.writes).toEqual([
      ['putCachedPost', 'c1', post],
      ['putCachedPost', 'c1', post],
      ['removeCachedPost', 'c1', 'p1'],
    ]);

    const monthly = recording({ result: { generated: 2 }, posts: [post, { ...post, id: 'p2' }] });
    await monthly.api.generateMonthlyBlogPosts();
    expect(monthly.writes.map((write) => (write[2] as { id: string }).id)).toEqual(['p1', 'p2']);
  });

  it('a failing cache does not fail the call', async () => {
    const { api } = recording(post, {
      putCachedPost: () => {
        throw new Error('quota');
      },
    });
    await expect(api.publishBlogPost('p1')).resolves.toEqual(post);
  });

  it('writes nothing when the call fails', async () => {
    const page = fakePage({ replies: [json({ detail: 'nope' }, 500)] });
    const writes: unknown[] = [];
    const client = createApiClient(page.env);
    const api = createApi({
      apiFetch: client.apiFetch,
      uploadChatterboxClone: client.uploadChatterboxClone,
      contentCache: { putCachedPack: () => {}, clearCachedPack: (id) => void writes.push(id), putCachedPost: () => {}, removeCachedPost: () => {} },
    });
    await expect(api.clearStarterPack('c1')).rejects.toThrow('nope');
    expect(writes).toEqual([]);
  });
});
