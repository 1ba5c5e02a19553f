// Reading a JSON object kept under a storage key, where a missing key, broken text and a storage that throws all
// mean "nothing usable".

import type { KeyValueStorage } from './env';
import { isPlainObject, type JsonObject } from './json';

export function readStoredObject(storage: KeyValueStorage, key: string): JsonObject | null {
  try {
    const text = storage.getItem(key);
    if (text === null) return null;
    const value: unknown = JSON.parse(text);
    return isPlainObject(value) ? value : null;
  } catch {
    return null;
  }
}
