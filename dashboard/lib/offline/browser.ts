// The offline back end bound to the page. Whether the service is used is known at once; the back end itself, with
// its routes and demo content, is loaded on the first request it is to answer, so that no page's first-load script
// carries it.

import { deployment } from '../deployment';
import { createContentCache, type ContentCacheStore } from './content-cache';
import type { LocalRequestOptions } from './request';
import { usesService } from './service-use';
import { pageStorage } from './page-env';

export { PASSTHROUGH, type Passthrough } from './routing';

const loadBackend = () => import('./page-backend').then((module) => module.pageBackend());

export async function handleLocalRequest(url: string, options?: LocalRequestOptions): Promise<unknown> {
  return (await loadBackend()).handleLocalRequest(url, options);
}

export function isOnline(): boolean {
  return usesService(deployment.api_base, pageStorage);
}

export async function resetLocalData(): Promise<void> {
  (await loadBackend()).resetLocalData();
}

let contentCache: ContentCacheStore | null = null;

/** The page's content cache, the one the API client fills after successful content calls. */
export function pageContentCache(): ContentCacheStore {
  contentCache ??= createContentCache(pageStorage, console);
  return contentCache;
}
