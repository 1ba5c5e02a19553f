import { isAbsoluteHttpUrl, type KeyValueStorage } from './env';
import { FORCE_OFFLINE_KEY } from './storage-keys';

/**
 * Whether requests go to the API service: only with an absolute service address built in, and not while the
 * offline switch is on. A storage that cannot be read leaves the switch off.
 */
export function usesService(apiBase: string, storage: KeyValueStorage): boolean {
  if (!isAbsoluteHttpUrl(apiBase)) return false;
  try {
    return storage.getItem(FORCE_OFFLINE_KEY) !== '1';
  } catch {
    return true;
  }
}
