// Where the persisted sign-in document lives: the web view's local storage, mirrored in the desktop shell's
// session store (kept outside the web view). The shell's copy is read only when local storage holds nothing.
import type { KeyValueStorage } from '../page-storage';
import type { ShellInvoke } from '../desktop/shell-bridge';

export interface ShellSessionStorageDeps {
  local: KeyValueStorage | null;
  isShell(): boolean;
  invoke(): ShellInvoke | null;
}

export interface ShellSessionStorage {
  getItem(key: string): string | null | Promise<string | null>;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

/** Runs a shell command without waiting for it; its failure is the shell's to log. */
function fireAndForget(deps: ShellSessionStorageDeps, cmd: string, args?: Record<string, unknown>): void {
  if (!deps.isShell()) return;
  try {
    deps
      .invoke()?.(cmd, args)
      .catch(() => {});
  } catch {
    // No bridge after all: nothing to mirror into.
  }
}

export function createShellSessionStorage(deps: ShellSessionStorageDeps): ShellSessionStorage {
  return {
    getItem(key) {
      let stored: string | null = null;
      try {
        stored = deps.local?.getItem(key) ?? null;
      } catch {
        stored = null;
      }
      if (stored !== null) return stored;
      if (!deps.isShell()) return null;
      const invoke = deps.invoke();
      if (!invoke) return null;
      return invoke<unknown>('load_dashboard_session').then(
        (payload) => (typeof payload === 'string' && payload.trim() !== '' ? payload : null),
        () => null,
      );
    },
    setItem(key, value) {
      try {
        deps.local?.setItem(key, value);
      } catch {
        // The shell's copy below still keeps the session.
      }
      fireAndForget(deps, 'store_dashboard_session', { payload: value });
    },
    removeItem(key) {
      try {
        deps.local?.removeItem(key);
      } catch {
        // Nothing more to do for a blocked storage.
      }
      fireAndForget(deps, 'clear_dashboard_session');
    },
  };
}
