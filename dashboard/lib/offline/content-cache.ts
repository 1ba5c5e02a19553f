// The content cache: generated starter packs and blog posts kept per workspace under `ruvo-content-cache`, filled
// by the offline back end and by the API client after each successful content call, online or offline.

import { completeBlogPost } from '../content/post-completion';
import { LOG_PREFIX, type KeyValueStorage, type Logger } from './env';
import { asList, isPlainObject, type JsonObject } from './json';
import { CONTENT_CACHE_KEY } from './storage-keys';

export const CONTENT_CACHE_VERSION = 1;

export interface ContentBucket {
  pack: JsonObject | null;
  /** Newest first. */
  posts: JsonObject[];
}

export interface ContentCache {
  version: typeof CONTENT_CACHE_VERSION;
  buckets: Record<string, ContentBucket>;
}

export interface ContentCacheStore {
  /** The workspace's bucket; one that does not exist reads as no pack and no posts. */
  bucket(clientId: string): ContentBucket;
  putCachedPack(clientId: string, pack: unknown): void;
  clearCachedPack(clientId: string): void;
  putCachedPost(clientId: string, post: unknown): void;
  removeCachedPost(clientId: string, postId: string): void;
}

const emptyCache = (): ContentCache => ({ version: CONTENT_CACHE_VERSION, buckets: {} });

function bucketOf(value: unknown): ContentBucket {
  const raw = isPlainObject(value) ? value : {};
  return {
    pack: isPlainObject(raw.pack) ? raw.pack : null,
    posts: asList(raw.posts).filter(isPlainObject),
  };
}

export function createContentCache(storage: KeyValueStorage, logger: Logger): ContentCacheStore {
  function read(): ContentCache {
    let parsed: unknown;
    try {
      const text = storage.getItem(CONTENT_CACHE_KEY);
      if (text === null) return emptyCache();
      parsed = JSON.parse(text);
    } catch (error) {
      logger.warn(`${LOG_PREFIX} [content-cache] failed to load, reseeding.`, error);
      return emptyCache();
    }
    if (!isPlainObject(parsed) || parsed.version !== CONTENT_CACHE_VERSION || !isPlainObject(parsed.buckets)) {
      return emptyCache();
    }
    const buckets: Record<string, ContentBucket> = {};
    for (const [clientId, bucket] of Object.entries(parsed.buckets)) buckets[clientId] = bucketOf(bucket);
    return { version: CONTENT_CACHE_VERSION, buckets };
  }

  function write(cache: ContentCache): void {
    try {
      storage.setItem(CONTENT_CACHE_KEY, JSON.stringify(cache));
    } catch (error) {
      logger.warn(`${LOG_PREFIX} [content-cache] failed to persist.`, error);
    }
  }

  /** Changes one bucket; `create` false leaves a workspace without a bucket untouched. */
  function update(clientId: string, create: boolean, change: (bucket: ContentBucket) => ContentBucket): void {
    const cache = read();
    const current = Object.prototype.hasOwnProperty.call(cache.buckets, clientId) ? cache.buckets[clientId] : null;
    if (!current && !create) return;
    cache.buckets[clientId] = change(current ?? { pack: null, posts: [] });
    write(cache);
  }

  return {
    bucket(clientId) {
      const cache = read();
      return Object.prototype.hasOwnProperty.call(cache.buckets, clientId)
        ? cache.buckets[clientId]
        : { pack: null, posts: [] };
    },
    putCachedPack(clientId, pack) {
      if (!isPlainObject(pack)) return;
      update(clientId, true, (bucket) => ({ ...bucket, pack }));
    },
    clearCachedPack(clientId) {
      update(clientId, false, (bucket) => ({ ...bucket, pack: null }));
    },
    putCachedPost(clientId, post) {
      if (!isPlainObject(post)) return;
      const stored = completeBlogPost(post);
      update(clientId, true, (bucket) => ({
        ...bucket,
        posts: [stored, ...bucket.posts.filter((other) => other.id !== stored.id)],
      }));
    },
    removeCachedPost(clientId, postId) {
      update(clientId, false, (bucket) => ({ ...bucket, posts: bucket.posts.filter((post) => post.id !== postId) }));
    },
  };
}
