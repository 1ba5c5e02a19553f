// The offline back end bound to the page: its local storage, clock, random numbers, fetch and console. The only
// module of the offline back end that touches browser globals.

import { deployment } from '../deployment';
import { createLocalBff, type LocalBff } from './backend';
import type { KeyValueStorage } from './env';
import { localRefusal } from './refusal';
import type { LocalRequestOptions } from './request';

export { PASSTHROUGH, type Passthrough } from './routing';

/**
 * Reaches local storage on every call: merely touching `localStorage` throws where storage is blocked, and the
 * back end treats a throwing storage as an unreadable one instead of failing the request.
 */
const pageStorage: KeyValueStorage = {
  getItem: (key) => globalThis.localStorage.getItem(key),
  setItem: (key, value) => globalThis.localStorage.setItem(key, value),
  removeItem: (key) => globalThis.localStorage.removeItem(key),
  get length() {
    return globalThis.localStorage.length;
  },
  key: (index) => globalThis.localStorage.key(index),
};

function systemTimeZone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}

let instance: LocalBff | null = null;

/** One back end per page load, made on first use so that pre-rendering never builds one. */
function backend(): LocalBff {
  instance ??= createLocalBff({
    storage: pageStorage,
    clock: { now: () => Date.now(), timeZone: systemTimeZone },
    random: Math.random,
    fetch: (input, init) => globalThis.fetch(input, init as RequestInit),
    logger: console,
    config: deployment,
    refuse: localRefusal,
  });
  return instance;
}

export function handleLocalRequest(url: string, options?: LocalRequestOptions): unknown {
  return backend().handleLocalRequest(url, options);
}

export function isOnline(): boolean {
  return backend().isOnline();
}

export function resetLocalData(): void {
  backend().resetLocalData();
}
