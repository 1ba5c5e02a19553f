// The one stored document that holds the local workspace: loaded once per page, saved whole on every write.

import { LOG_PREFIX, type KeyValueStorage, type Logger } from './env';
import { asList, asObject, isPlainObject, type JsonObject } from './json';
import { DOCUMENT_KEY } from './storage-keys';

export const DOCUMENT_VERSION = 1;

/** Document modes; the API names them differently (modes.ts). */
export type DocumentMode = 'live' | 'shadow' | 'test' | 'paused';

/**
 * The stored workspace. A stored value of the right version is taken as it is, so every key other than the three
 * below is read through the accessors at the end of this file rather than trusted.
 */
export interface LocalBffDocument extends JsonObject {
  version: typeof DOCUMENT_VERSION;
  client_id: string;
  generated_at: string;
}

export interface DocumentStore {
  loadDocument(): LocalBffDocument;
  /** Makes `doc` the loaded copy and writes it; a failed write is logged and the copy stays in use. */
  saveDocument(doc: LocalBffDocument): void;
  /** Merges `value` into `doc[key]` when both are plain objects (lists are replaced), stamps and saves. */
  patchDocument(key: string, value: unknown): LocalBffDocument;
  /** Forgets the loaded copy, so the next load reads (or seeds) again. */
  drop(): void;
}

export interface DocumentStoreEnv {
  readonly storage: KeyValueStorage;
  readonly logger: Logger;
  readonly nowIso: () => string;
  readonly seed: () => LocalBffDocument;
}

function isCurrentDocument(value: unknown): value is LocalBffDocument {
  return isPlainObject(value) && value.version === DOCUMENT_VERSION;
}

export function createDocumentStore(env: DocumentStoreEnv): DocumentStore {
  let loaded: LocalBffDocument | null = null;

  function save(doc: LocalBffDocument): void {
    loaded = doc;
    try {
      env.storage.setItem(DOCUMENT_KEY, JSON.stringify(doc));
    } catch (error) {
      env.logger.warn(`${LOG_PREFIX} Failed to persist snapshot (quota / private mode?).`, error);
    }
  }

  function readStored(): LocalBffDocument | null {
    let text: string | null;
    let parsed: unknown;
    try {
      text = env.storage.getItem(DOCUMENT_KEY);
      if (text === null) return null;
      parsed = JSON.parse(text);
    } catch (error) {
      env.logger.warn(`${LOG_PREFIX} Failed to load snapshot — reseeding.`, error);
      return null;
    }
    if (isCurrentDocument(parsed)) return parsed;
    const found = isPlainObject(parsed) ? parsed.version : undefined;
    env.logger.info(
      `${LOG_PREFIX} Snapshot version mismatch (got ${String(found)}, expected ${DOCUMENT_VERSION}) — reseeding.`,
    );
    return null;
  }

  function load(): LocalBffDocument {
    if (loaded) return loaded;
    const stored = readStored();
    if (stored) {
      loaded = stored;
      return stored;
    }
    const seeded = env.seed();
    save(seeded);
    return seeded;
  }

  function patch(key: string, value: unknown): LocalBffDocument {
    const doc = load();
    const current = doc[key];
    const next = isPlainObject(current) && isPlainObject(value) ? { ...current, ...value } : value;
    const updated = { ...doc, [key]: next, generated_at: env.nowIso() } as LocalBffDocument;
    save(updated);
    return updated;
  }

  return {
    loadDocument: load,
    saveDocument: save,
    patchDocument: patch,
    drop: () => {
      loaded = null;
    },
  };
}

// Accessors: a stored document of the right version may still miss keys or hold odd values.

export function documentSettings(doc: LocalBffDocument): JsonObject {
  return asObject(doc.settings);
}

export function documentMode(doc: LocalBffDocument): string {
  const mode = documentSettings(doc).mode;
  return typeof mode === 'string' ? mode : 'live';
}

export function documentList(doc: LocalBffDocument, key: string): JsonObject[] {
  return asList(doc[key]).filter(isPlainObject);
}

export function conversationRows(doc: LocalBffDocument): JsonObject[] {
  return asList(asObject(doc.conversations).list).filter(isPlainObject);
}

export function notificationItems(doc: LocalBffDocument): JsonObject[] {
  return asList(asObject(doc.notifications).items).filter(isPlainObject);
}
