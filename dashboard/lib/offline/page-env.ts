// The page's own storage and time zone as the offline back end reads them.

import type { KeyValueStorage } from './env';

/**
 * Reaches local storage on every call: merely touching `localStorage` throws where storage is blocked, and the
 * back end treats a throwing storage as an unreadable one instead of failing the request.
 */
export const pageStorage: KeyValueStorage = {
  getItem: (key) => globalThis.localStorage.getItem(key),
  setItem: (key, value) => globalThis.localStorage.setItem(key, value),
  removeItem: (key) => globalThis.localStorage.removeItem(key),
  get length() {
    return globalThis.localStorage.length;
  },
  key: (index) => globalThis.localStorage.key(index),
};

export function systemTimeZone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}
