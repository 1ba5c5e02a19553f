// The operator's bearer token, kept in the page's session storage: it lasts as long as the browser session (the
// window) and is never written to persistent storage.
import type { KeyValueStorage } from '../page-storage';

export const OPERATOR_TOKEN_KEY = 'ruvo-operator-token';

export interface OperatorTokenStore {
  token(): string | null;
  setToken(token: string): void;
  clear(): void;
  subscribe(listener: () => void): () => void;
}

export function createOperatorTokenStore(storage: () => KeyValueStorage | null): OperatorTokenStore {
  const listeners = new Set<() => void>();
  const read = () => {
    try {
      return storage()?.getItem(OPERATOR_TOKEN_KEY) || null;
    } catch {
      return null;
    }
  };
  let current = read();
  const write = (token: string | null) => {
    try {
      if (token === null) storage()?.removeItem(OPERATOR_TOKEN_KEY);
      else storage()?.setItem(OPERATOR_TOKEN_KEY, token);
    } catch {
      // Storage refused: the token still holds for this page.
    }
    current = token;
    for (const listener of listeners) listener();
  };
  return {
    token: () => current,
    setToken: (token) => write(token),
    clear: () => write(null),
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** The page's session storage, where there is one. */
export function pageSessionStorage(): KeyValueStorage | null {
  try {
    return typeof window === 'undefined' ? null : window.sessionStorage;
  } catch {
    return null;
  }
}
