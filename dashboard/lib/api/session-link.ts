// How the API client reaches the signed-in session without importing the auth store (which itself calls the API):
// the store registers a token getter and its clear operation here when it is created.

export interface SessionLink {
  /** The bearer token held for this page, or null. */
  token(): string | null;
  /** Forgets the session (the store's `clear`). */
  clear(): void;
}

const signedOut: SessionLink = { token: () => null, clear: () => {} };
let current: SessionLink = signedOut;

export function linkSession(link: SessionLink): void {
  current = link;
}

export function sessionLink(): SessionLink {
  return current;
}

/** Forgets the session here and asks the shell to drop its copy; both failures are ignored. */
export async function clearSessionEverywhere(
  clear: () => void,
  invoke: ((cmd: string) => Promise<unknown>) | null,
): Promise<void> {
  try {
    clear();
  } catch {
    // A failing store must not keep the shell's copy alive.
  }
  try {
    await invoke?.('clear_dashboard_session');
  } catch {
    // The shell's store reports its own failures in its log.
  }
}
