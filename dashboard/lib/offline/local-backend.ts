// The API client's view of the offline back end: whether the API service is used at all, the page's local handler
// of requests, and the content cache that successful content calls fill.

import { pageContentCache } from './browser';

export { PASSTHROUGH, type Passthrough, handleLocalRequest, isOnline, resetLocalData } from './browser';
export type { LocalRequestOptions } from './request';

// Content cache operations, called after successful content calls; failures are the caller's to ignore.
export function putCachedPack(clientId: string, pack: unknown): void {
  pageContentCache().putCachedPack(clientId, pack);
}
export function clearCachedPack(clientId: string): void {
  pageContentCache().clearCachedPack(clientId);
}
export function putCachedPost(clientId: string, post: unknown): void {
  pageContentCache().putCachedPost(clientId, post);
}
export function removeCachedPost(clientId: string, postId: string): void {
  pageContentCache().removeCachedPost(clientId, postId);
}
