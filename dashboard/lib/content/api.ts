// Website content: the starter pack, blog posts, the review widget and the WordPress connection. Successful calls keep the offline content cache up to date.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, withBody, del, type ApiFetch, type Json } from '../api/request-options';

/** What the client writes into the offline content cache after successful content calls. */
export interface ContentCachePort {
  putCachedPack(clientId: string, pack: unknown): void;
  clearCachedPack(clientId: string): void;
  putCachedPost(clientId: string, post: unknown): void;
  removeCachedPost(clientId: string, postId: string): void;
}

function clientIdOf(value: unknown): string | undefined {
  const id = (value as { client_id?: unknown } | null)?.client_id;
  return typeof id === 'string' && id !== '' ? id : undefined;
}

export function contentApi(apiFetch: ApiFetch, contentCache: ContentCachePort) {
  /** Runs a cache write; the cache never fails a call that succeeded. */
  const cacheQuietly = (write: () => void) => {
    try {
      write();
    } catch {
      // The service's answer stands; the offline copy is only a convenience.
    }
  };
  const cachePost = (value: unknown) => {
    const clientId = clientIdOf(value);
    if (clientId) cacheQuietly(() => contentCache.putCachedPost(clientId, value));
  };
  const cachedPost = async <T>(request: Promise<T>) => {
    const value = await request;
    cachePost(value);
    return value;
  };

  return {
    content: <T = unknown>() => apiFetch<T>(`${D}/content`),
    contentStarterPack: <T = unknown>() => apiFetch<T>(`${D}/content/starter-pack`),
    generateStarterPack: async <T = unknown>(body: Json) => {
      const pack = await apiFetch<T>(`${D}/content/starter-pack/generate`, post(body));
      const clientId = clientIdOf(pack);
      if (clientId) cacheQuietly(() => contentCache.putCachedPack(clientId, pack));
      return pack;
    },
    clearStarterPack: async <T = unknown>(clientId: string) => {
      const reply = await apiFetch<T>(`${D}/content/starter-pack`, del);
      cacheQuietly(() => contentCache.clearCachedPack(clientId));
      return reply;
    },
    contentBlogPosts: <T = unknown>() => apiFetch<T>(`${D}/content/blog`),
    generateBlogPost: <T = unknown>(body: Json) => cachedPost(apiFetch<T>(`${D}/content/blog/generate`, post(body))),
    updateBlogPost: <T = unknown>(id: string, changes: Json) =>
      cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}`, withBody('PATCH', changes))),
    regenerateBlogPost: <T = unknown>(id: string) =>
      cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}/regenerate`, post())),
    approveBlogPost: <T = unknown>(id: string) =>
      cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}/approve`, post())),
    publishBlogPost: <T = unknown>(id: string) =>
      cachedPost(apiFetch<T>(`${D}/content/blog/${seg(id)}/publish`, post())),
    deleteBlogPost: async <T = unknown>(clientId: string, id: string) => {
      const reply = await apiFetch<T>(`${D}/content/blog/${seg(id)}`, del);
      cacheQuietly(() => contentCache.removeCachedPost(clientId, id));
      return reply;
    },
    exportBlogPost: <T = unknown>(id: string, format: string) =>
      apiFetch<T>(`${D}/content/blog/${seg(id)}/export?format=${seg(format)}`),
    generateMonthlyBlogPosts: async <T = unknown>() => {
      const reply = await apiFetch<T>(`${D}/content/blog/monthly/generate`, post());
      const posts = (reply as { posts?: unknown } | null)?.posts;
      if (Array.isArray(posts)) posts.forEach(cachePost);
      return reply;
    },
    contentReviews: <T = unknown>() => apiFetch<T>(`${D}/content/reviews`),
    submitReviewWidgetReview: <T = unknown>(body: Json) => apiFetch<T>(`${D}/content/reviews`, post(body)),
    patchReviewWidgetReview: <T = unknown>(id: string, changes: Json) =>
      apiFetch<T>(`${D}/content/reviews/${seg(id)}`, withBody('PATCH', changes)),
    deleteReviewWidgetReview: <T = unknown>(id: string) => apiFetch<T>(`${D}/content/reviews/${seg(id)}`, del),
    reorderReviewWidgetReviews: <T = unknown>(ids: string[]) =>
      apiFetch<T>(`${D}/content/reviews/reorder`, post({ review_ids: ids })),
    patchReviewWidgetSettings: <T = unknown>(body: Json) =>
      apiFetch<T>(`${D}/content/reviews/settings`, withBody('PATCH', body)),
    sendReviewWidgetInstructions: <T = unknown>(body: Json) =>
      apiFetch<T>(`${D}/content/reviews/send-instructions`, post(body)),
    wordpressStatus: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress`),
    wordpressDisconnect: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress`, del),
    wordpressConnect: <T = unknown>(body: Json) => apiFetch<T>(`${D}/content/website/wordpress/connect`, post(body)),
    wordpressPush: <T = unknown>(title?: string) =>
      apiFetch<T>(`${D}/content/website/wordpress/push`, post({ title: title ?? null })),
    wordpressPublishLive: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress/publish-live`, post()),
    wordpressPushReviews: <T = unknown>() => apiFetch<T>(`${D}/content/website/wordpress/push-reviews`, post()),
  };
}
