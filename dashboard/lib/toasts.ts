// The toast list: ids, lifetimes and order. The React provider (components/ui/toast.tsx) only renders it.

export type ToastKind = 'success' | 'info' | 'warn' | 'error';

export interface ToastAction {
  readonly label: string;
  readonly onClick: () => void;
}

export interface ToastInput {
  readonly kind: ToastKind;
  readonly title: string;
  readonly description?: string;
  readonly action?: ToastAction;
}

export interface Toast extends ToastInput {
  readonly id: string;
}

export const TOAST_LIFETIME_MS = 5_000;
export const TOAST_WITH_ACTION_LIFETIME_MS = 8_000;

/** How long a toast stays: longer when it offers an action, so there is time to take it. */
export function toastLifetime(toast: ToastInput): number {
  return toast.action ? TOAST_WITH_ACTION_LIFETIME_MS : TOAST_LIFETIME_MS;
}

export interface IdSource {
  randomUUID?: () => string;
  now: () => number;
  random: () => number;
}

/** A random UUID, or `t-<epoch ms>-<random number>` where UUIDs are unavailable. */
export function makeToastId(source: IdSource): string {
  if (source.randomUUID) return source.randomUUID();
  return `t-${source.now()}-${Math.floor(source.random() * 1e9)}`;
}

export interface ToastListEnv {
  ids: IdSource;
  setTimer: (run: () => void, ms: number) => unknown;
}

export interface ToastList {
  /** Appends a toast (new ones below older ones) and schedules its removal; returns its id. */
  push(input: ToastInput): string;
  /** Removes a toast at once; a later timer then finds nothing. */
  dismiss(id: string): void;
  /** Runs the toast's action, then removes it. */
  act(id: string): void;
  current(): readonly Toast[];
  subscribe(listener: () => void): () => void;
}

export function createToastList(env: ToastListEnv): ToastList {
  let toasts: readonly Toast[] = [];
  const listeners = new Set<() => void>();
  const emit = () => listeners.forEach((listener) => listener());

  const remove = (id: string) => {
    const next = toasts.filter((toast) => toast.id !== id);
    if (next.length === toasts.length) return;
    toasts = next;
    emit();
  };

  const freshId = () => {
    // Two toasts with one id could not be told apart (the second would vanish with the first), so draw again.
    let id = makeToastId(env.ids);
    while (toasts.some((toast) => toast.id === id)) id = makeToastId(env.ids);
    return id;
  };

  return {
    push(input) {
      const toast: Toast = { ...input, id: freshId() };
      toasts = [...toasts, toast];
      emit();
      env.setTimer(() => remove(toast.id), toastLifetime(toast));
      return toast.id;
    },
    dismiss: remove,
    act(id) {
      const toast = toasts.find((item) => item.id === id);
      if (!toast) return;
      toast.action?.onClick();
      remove(id);
    },
    current: () => toasts,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
  };
}

/** Ids and timers of the running page. */
export function browserToastEnv(): ToastListEnv {
  const uuid = globalThis.crypto?.randomUUID?.bind(globalThis.crypto);
  return {
    ids: { randomUUID: uuid, now: Date.now, random: Math.random },
    setTimer: (run, ms) => setTimeout(run, ms),
  };
}
