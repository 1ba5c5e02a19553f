import { describe, expect, it } from 'vitest';
import { createContentCache } from './content-cache';
import { FakeStorage, RecordingLogger } from './testing';

const KEY = 'ruvo-content-cache';

function cache(stored?: string) {
  const storage = new FakeStorage();
  const logger = new RecordingLogger();
  if (stored !== undefined) storage.setItem(KEY, stored);
  return { storage, logger, store: createContentCache(storage, logger) };
}

describe('the content cache', () => {
  it('reads a missing bucket as no pack and no posts', () => {
    expect(cache().store.bucket('c1')).toEqual({ pack: null, posts: [] });
  });

  it('keeps one bucket per workspace, the newest post first and each id once, completed', () => {
    const { store, storage } = cache();
    store.putCachedPost('c1', { id: 'p1', title: 'One', body: 'B' });
    store.putCachedPost('c1', { id: 'p2', title: 'Two', body: 'B' });
    store.putCachedPost('c1', { id: 'p1', title: 'One again', body: 'B' });
    store.putCachedPack('c2', { client_id: 'c2', pages: [] });
    const posts = store.bucket('c1').posts;
    expect(posts.map((post) => [post.id, post.title])).toEqual([
      ['p1', 'One again'],
      ['p2', 'Two'],
    ]);
    expect(posts[0].markdown).toBe('# One again\n\nB\n');
    expect(posts[0].html).toContain('<h1>One again</h1>');
    expect(store.bucket('c1').pack).toBeNull();
    expect(storage.json(KEY)).toMatchObject({ version: 1, buckets: { c2: { pack: { client_id: 'c2' }, posts: [] } } });
  });

  it('clears a pack and removes a post only in an existing bucket', () => {
    const { store, storage } = cache();
    store.clearCachedPack('nobody');
    store.removeCachedPost('nobody', 'p1');
    expect(storage.items.has(KEY)).toBe(false);
    store.putCachedPack('c1', { pages: [] });
    store.putCachedPost('c1', { id: 'p1' });
    store.clearCachedPack('c1');
    store.removeCachedPost('c1', 'p1');
    expect(store.bucket('c1')).toEqual({ pack: null, posts: [] });
  });

  it.each([
    ['another version', JSON.stringify({ version: 2, buckets: { c1: { pack: {}, posts: [] } } })],
    ['buckets not an object', JSON.stringify({ version: 1, buckets: [] })],
    ['a list', '[]'],
  ])('reads %s as an empty cache, silently', (_name, stored) => {
    const { store, logger } = cache(stored);
    expect(store.bucket('c1')).toEqual({ pack: null, posts: [] });
    expect(logger.lines).toEqual([]);
  });

  it('logs unreadable text and a failed write, and keeps going', () => {
    const unreadable = cache('{"version":');
    expect(unreadable.store.bucket('c1')).toEqual({ pack: null, posts: [] });
    const full = cache();
    full.storage.failWrites = true;
    full.store.putCachedPost('c1', { id: 'p1' });
    expect([...unreadable.logger.lines, ...full.logger.lines].map((line) => [line.level, line.message])).toEqual([
      ['warn', '[local-bff] [content-cache] failed to load, reseeding.'],
      ['warn', '[local-bff] [content-cache] failed to persist.'],
    ]);
  });
});
