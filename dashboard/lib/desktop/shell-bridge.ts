// The dashboard's one way into the desktop shell. Outside the shell every lookup here finds nothing and every
// call rejects (or, for the *Quietly forms, resolves with undefined), so a plain browser works everywhere.
import { SHELL_API_GLOBAL, SHELL_IPC_GLOBAL, type ShellApi, type ShellEventHandler } from './shell-bridge-names';

/** The shell's command function: resolves with the command's JSON reply, rejects with its error text. */
export type ShellInvoke = <T = unknown>(cmd: string, args?: Record<string, unknown>) => Promise<T>;

type PageGlobals = Record<string, unknown>;

function globals(): PageGlobals | undefined {
  return typeof window === 'undefined' ? undefined : (window as unknown as PageGlobals);
}

function publicApi(scope = globals()): Partial<ShellApi> | undefined {
  const value = scope?.[SHELL_API_GLOBAL];
  return value && typeof value === 'object' ? (value as Partial<ShellApi>) : undefined;
}

/** True inside the desktop shell: its internal bridge object exists, or its public object offers core.invoke. */
export function isShell(scope = globals()): boolean {
  if (!scope) return false;
  if (scope[SHELL_IPC_GLOBAL] !== undefined && scope[SHELL_IPC_GLOBAL] !== null) return true;
  return typeof publicApi(scope)?.core?.invoke === 'function';
}

/** The shell's invoke function (public object first, then the internal bridge), or null outside the shell. */
export function shellInvoke(scope = globals()): ShellInvoke | null {
  const core = publicApi(scope)?.core;
  if (core && typeof core.invoke === 'function') return core.invoke.bind(core) as ShellInvoke;
  const ipc = scope?.[SHELL_IPC_GLOBAL] as { invoke?: unknown } | undefined;
  if (ipc && typeof ipc.invoke === 'function') return (ipc.invoke as ShellInvoke).bind(ipc);
  return null;
}

/** Calls a shell command; rejects outside the shell. */
export function invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T> {
  const call = shellInvoke();
  if (!call) return Promise.reject(new Error('desktop runtime not available'));
  try {
    return call<T>(cmd, args);
  } catch (error) {
    return Promise.reject(error);
  }
}

/** Calls a shell command and swallows every failure (resolves with undefined then). */
export async function invokeQuietly<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T | undefined> {
  try {
    return await invoke<T>(cmd, args);
  } catch {
    return undefined;
  }
}

/** Subscribes to a shell event; resolves with the function that ends the subscription. Rejects outside the shell. */
export async function listen<T = unknown>(event: string, handler: ShellEventHandler<T>): Promise<() => void> {
  const events = publicApi()?.event;
  if (!events || typeof events.listen !== 'function') throw new Error('desktop runtime not available');
  return events.listen<T>(event, handler);
}

/** Ends one subscription by the listener id of its events. */
export async function unlisten(event: string, handlerId: number): Promise<void> {
  const events = publicApi()?.event;
  if (!events || typeof events.unlisten !== 'function') throw new Error('desktop runtime not available');
  await events.unlisten(event, handlerId);
}

// ---- The shell's own commands ----

/** The stored session payload, or null when there is none. */
export const loadDashboardSession = () => invoke<string | null>('load_dashboard_session');
export const storeDashboardSession = (payload: string) => invoke<null>('store_dashboard_session', { payload });
export const clearDashboardSession = () => invoke<null>('clear_dashboard_session');
export const showMainWindow = () => invoke<null>('show_main_window');
export const checkForUpdates = <T = unknown>() => invoke<T>('check_for_updates');
export const checkAndInstallUpdates = <T = unknown>() => invoke<T>('check_and_install_updates');
export const relaunchApp = () => invoke<null>('relaunch_app');

// ---- Facilities ----

const MAIN_WINDOW = 'main';

/** The main window's actions the application is granted. */
export const mainWindow = {
  unminimize: () => invoke<null>('plugin:window|unminimize', { label: MAIN_WINDOW }),
  show: () => invoke<null>('plugin:window|show', { label: MAIN_WINDOW }),
  setFocus: () => invoke<null>('plugin:window|set_focus', { label: MAIN_WINDOW }),
};

/** Opens an e-mail link, telephone link or http(s) address with the system. */
export const shellOpen = (path: string) => invoke<null>('plugin:shell|open', { path });

/** The link-opener facility (not registered by this application; callers expect it to fail). */
export const openerOpenUrl = (url: string) => invoke<null>('plugin:opener|open_url', { url });

/** Desktop notifications. */
export interface DesktopNotification {
  title: string;
  body?: string;
  extra?: Record<string, unknown>;
  autoCancel?: boolean;
}

export const notifications = {
  isPermissionGranted: () => invoke<boolean>('plugin:notification|is_permission_granted'),
  requestPermission: () => invoke<string>('plugin:notification|request_permission'),
  send: (options: DesktopNotification) => invoke<null>('plugin:notification|notify', { options }),
  /** Registers the action handler; resolves with the function that removes it again. */
  async onAction<T = unknown>(handler: (payload: T) => void): Promise<() => Promise<void>> {
    const listenerId = await invoke<unknown>('plugin:notification|register_listener', { event: 'actionPerformed' });
    const stop = await listen<T>('notification://action-performed', (event) => handler(event.payload));
    return async () => {
      stop();
      await invoke('plugin:notification|remove_listener', { id: listenerId });
    };
  },
};

/** The deep-link event that carries a `ruvo:` address opened while the application runs. */
export const DEEP_LINK_EVENT = 'deep-link://new-url';

export const deepLinks = {
  getCurrent: () => invoke<string[] | null>('plugin:deep-link|get_current'),
  onOpenUrl: <T = unknown>(handler: (payload: T) => void) =>
    listen<T>(DEEP_LINK_EVENT, (event) => handler(event.payload)),
};
