// Local storage for the content screens: every storage error is swallowed, so a blocked or full storage only
// means nothing is remembered.

import type { KeyValueStorage } from '../page-storage';

export interface GuardedStorage {
  get(key: string): string | null;
  set(key: string, value: string): void;
  delete(key: string): void;
  has(key: string): boolean;
}

export function guardedStorage(storage: KeyValueStorage | null): GuardedStorage {
  const get = (key: string) => {
    try {
      return storage?.getItem(key) ?? null;
    } catch {
      return null;
    }
  };
  return {
    get,
    set(key, value) {
      try {
        storage?.setItem(key, value);
      } catch {
        // nothing remembered; the screen goes on
      }
    },
    delete(key) {
      try {
        storage?.removeItem(key);
      } catch {
        // as above
      }
    },
    has: (key) => get(key) !== null,
  };
}
