// The API client's view of the offline back end: whether the API service is used at all, the local handler of
// requests, and the content cache that successful content calls fill. The handler answers nothing yet: every
// request passes through to the network, and the cache keeps nothing.
import { deployment } from './deployment';
import { pageLocalStorage, readStored, type KeyValueStorage } from './page-storage';

/** Returned by `handleLocalRequest` for a request that is not the offline back end's own. */
export const PASSTHROUGH: unique symbol = Symbol('local-bff-passthrough');
export type Passthrough = typeof PASSTHROUGH;

/** The local-storage key whose value "1" switches the API service off. */
export const FORCE_OFFLINE_KEY = 'ruvo-force-offline';

/** What the offline back end reads of the API client's request options. */
export interface LocalRequestOptions {
  method?: string;
  body?: unknown;
}

/** True when the API address is an absolute http(s) address and the offline switch is not set. */
export function isOnlineWith(apiBase: string, storage: KeyValueStorage | null): boolean {
  if (!/^https?:\/\//i.test(apiBase)) return false;
  return readStored(storage, FORCE_OFFLINE_KEY) !== '1';
}

export function isOnline(): boolean {
  return isOnlineWith(deployment.api_base, pageLocalStorage());
}

/** Answers a request locally, or returns PASSTHROUGH; a refusal is a thrown error with the text to show. */
export function handleLocalRequest(_url: string, _options: LocalRequestOptions = {}): unknown {
  return PASSTHROUGH;
}

// Content cache operations, called after successful content calls; failures are the caller's to ignore.
export function putCachedPack(_clientId: string, _pack: unknown): void {}
export function clearCachedPack(_clientId: string): void {}
export function putCachedPost(_clientId: string, _post: unknown): void {}
export function removeCachedPost(_clientId: string, _postId: string): void {}
