// Raising one owner alert: a desktop notification in the shell when notifications are permitted, else a toast;
// and what a click on such a notification does.
import { isDashboardPath } from '../routes';
import type { ToastInput } from '../toasts';
import type { OwnerAlertEvent } from './events';

export interface NotificationPort {
  isPermissionGranted(): Promise<boolean>;
  requestPermission(): Promise<string>;
  send(options: {
    title: string;
    body?: string;
    extra?: Record<string, unknown>;
    autoCancel?: boolean;
  }): Promise<unknown>;
}

export interface RaiseDeps {
  /** The shell's notification facility; null in a browser. */
  notifications: NotificationPort | null;
  toast(input: ToastInput): void;
}

async function permitted(notifications: NotificationPort): Promise<boolean> {
  if (await notifications.isPermissionGranted()) return true;
  // Asked again for every alert while it is not granted; only an explicit grant counts.
  return (await notifications.requestPermission()) === 'granted';
}

/** Raises `event`; whatever fails on the desktop side ends in the toast, so no alert is lost. */
export async function raiseAlert(event: OwnerAlertEvent, deps: RaiseDeps): Promise<void> {
  if (deps.notifications) {
    try {
      if (await permitted(deps.notifications)) {
        await deps.notifications.send({
          title: event.title,
          body: event.body ?? '',
          extra: { href: event.href ?? null, id: event.id ?? null, kind: event.kind ?? null },
          autoCancel: true,
        });
        return;
      }
    } catch {
      // Falls through to the toast.
    }
  }
  deps.toast({ kind: 'info', title: event.title, ...(event.body ? { description: event.body } : {}) });
}

export interface ClickDeps {
  /** Unminimizes, shows and focuses the main window; rejects when it cannot. */
  revealWindow(): Promise<unknown>;
  showMainWindow(): Promise<unknown>;
  navigate(path: string): void;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The `href` of a clicked notification's extra data (the facility wraps it in `notification`). */
export function clickedHref(payload: unknown): string | null {
  if (!isRecord(payload)) return null;
  const holder = isRecord(payload.notification) ? payload.notification : payload;
  const extra = isRecord(holder.extra) ? holder.extra : null;
  return extra && typeof extra.href === 'string' ? extra.href : null;
}

/** A path of this dashboard (its home or below), never another host or a backslash trick. */
export function isDashboardHref(href: string): boolean {
  return isDashboardPath(href) && !href.includes('\\');
}

async function bringForward(deps: ClickDeps) {
  try {
    await deps.revealWindow();
  } catch {
    await deps.showMainWindow().catch(() => {});
  }
}

/** Brings the window forward; a dashboard `href` is then opened. Any other address is ignored. */
export async function handleAlertClick(payload: unknown, deps: ClickDeps): Promise<void> {
  await bringForward(deps);
  const href = clickedHref(payload);
  if (href === null || !isDashboardHref(href)) return;
  await bringForward(deps);
  deps.navigate(href);
}
