import { describe, expect, it } from 'vitest';
import { createApiClient } from '../api/client';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests, recordingFetch } from '../testing/api-calls';
import { fakePage, json } from '../testing/fake-page';
import { contentApi, type ContentCachePort } from './api';

function recording(reply: unknown = {}, cache: Partial<ContentCachePort> = {}) {
  const writes: unknown[][] = [];
  const port = <K extends keyof ContentCachePort>(name: K) =>
    (cache[name] ?? ((...args: unknown[]) => void writes.push([name, ...args]))) as ContentCachePort[K];
  const { apiFetch } = recordingFetch(reply);
  const api = contentApi(apiFetch, {
    putCachedPack: port('putCachedPack'),
    clearCachedPack: port('clearCachedPack'),
    putCachedPost: port('putCachedPost'),
    removeCachedPost: port('removeCachedPost'),
  });
  return { api, writes };
}

const withoutCache = (apiFetch: Parameters<typeof contentApi>[0]) =>
  contentApi(apiFetch, { putCachedPack() {}, clearCachedPack() {}, putCachedPost() {}, removeCachedPost() {} });

describe('values in request paths', () => {
  itRequestsPaths(withoutCache, [
    ['deleteBlogPost', (api) => api.deleteBlogPost('c1', hostile), `${D}/content/blog/${encoded}`],
    [
      'exportBlogPost',
      (api) => api.exportBlogPost('p 1', 'md&x=1'),
      `${D}/content/blog/p%201/export?format=md%26x%3D1`,
    ],
  ]);
});

describe('request bodies and options', () => {
  itSendsRequests(withoutCache, [
    ['wordpressPush without a title', (api) => api.wordpressPush(), { json: { title: null } }],
  ]);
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
    const api = contentApi(createApiClient(page.env).apiFetch, {
      putCachedPack: () => {},
      clearCachedPack: (id) => void writes.push(id),
      putCachedPost: () => {},
      removeCachedPost: () => {},
    });
    await expect(api.clearStarterPack('c1')).rejects.toThrow('nope');
    expect(writes).toEqual([]);
  });
});
