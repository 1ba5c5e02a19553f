// The page objects that the desktop shell puts into every page it shows, before the first page script runs.
// The shell and the dashboard agree on these names; nothing else in the dashboard spells them out.
//
//   window.__RUVO_IPC__  the shell's internal bridge object. Its presence alone means "running inside the shell".
//   window.__RUVO__      the scripting object the dashboard calls:
//                          core.invoke(cmd, args?)          -> Promise of the command's JSON reply
//                                                              (rejects with the command's error text)
//                          event.listen(event, handler)     -> Promise of an unlisten function
//                          event.unlisten(event, handlerId) -> removes one listener

/** Name of the internal bridge object on `window`. */
export const SHELL_IPC_GLOBAL = '__RUVO_IPC__';

/** Name of the scripting object on `window`. */
export const SHELL_API_GLOBAL = '__RUVO__';

/** One event delivered to a listener. */
export interface ShellEvent<T = unknown> {
  readonly event: string;
  readonly id: number;
  readonly payload: T;
}

export type ShellEventHandler<T = unknown> = (event: ShellEvent<T>) => void;

/** The shape of `window.__RUVO__`. */
export interface ShellApi {
  readonly core: {
    invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  };
  readonly event: {
    listen<T = unknown>(event: string, handler: ShellEventHandler<T>): Promise<() => void>;
    unlisten(event: string, handlerId: number): Promise<void>;
  };
}
