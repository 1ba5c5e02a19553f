// The marketing client of this page, bound to the build's settings, the page's fetch and storage and the auth store.
import { authStore } from '../auth/store';
import { deployment } from '../deployment';
import { pageLocalStorage } from '../page-storage';
import { createBrainClient } from './brain-client';

export { BrainError, isBrainUnavailable } from './brain-error';
export type { BrainConfig, BrainFetchOptions, DiscoverLeadsRequest } from './brain-client';

/** The signed-in user's bearer token when it is a non-empty text, else null. */
export function getBrainToken(): string | null {
  try {
    const token = authStore.getState().token;
    return typeof token === 'string' && token !== '' ? token : null;
  } catch {
    return null;
  }
}

function clientId(): string | null {
  try {
    const id = authStore.getState().user?.client_id;
    return typeof id === 'string' && id !== '' ? id : null;
  } catch {
    return null;
  }
}

const client = createBrainClient({
  apiBaseSetting: deployment.api_base,
  defaultApiBase: `https://${deployment.public_api_host}`,
  fetch: (input, init) => globalThis.fetch(input, init),
  storage: pageLocalStorage,
  token: getBrainToken,
  clientId,
  now: () => Date.now(),
});

export const { getBrainConfig, brainFetch, brainApi } = client;
