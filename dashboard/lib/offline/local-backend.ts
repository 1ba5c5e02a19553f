// The API client's view of the offline back end: whether the API service is used at all, the page's local handler
// of requests, and the content cache that successful content calls fill (the cache keeps nothing yet).

export { PASSTHROUGH, type Passthrough, handleLocalRequest, isOnline, resetLocalData } from './browser';
export type { LocalRequestOptions } from './request';

// Content cache operations, called after successful content calls; failures are the caller's to ignore.
export function putCachedPack(_clientId: string, _pack: unknown): void {}
export function clearCachedPack(_clientId: string): void {}
export function putCachedPost(_clientId: string, _post: unknown): void {}
export function removeCachedPost(_clientId: string, _postId: string): void {}
