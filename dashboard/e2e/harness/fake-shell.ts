// A fake desktop shell for pages under test: the internal bridge object (whose presence means "in the shell")
// and the scripting object with core.invoke and event listen/unlisten, answered by the test's own handlers.
import type { BrowserContext, Page } from 'playwright-core';
import { SHELL_API_GLOBAL, SHELL_IPC_GLOBAL } from '@/lib/desktop/shell-bridge-names';

export type CommandHandler = (args: Record<string, unknown>) => unknown | Promise<unknown>;

export interface InvokeCall {
  readonly cmd: string;
  readonly args: Record<string, unknown>;
}

export interface FakeShell {
  /** Every command the page invoked, in order. */
  readonly calls: InvokeCall[];
  /** Declares (or replaces) the handler of a command; a handler that throws makes the call reject with its message. */
  handle(cmd: string, handler: CommandHandler): void;
  /** Delivers an event to the page's listeners. */
  emit(page: Page, event: string, payload?: unknown): Promise<void>;
  /**
   * Holds an event until a page listens for it, then delivers it to that listener once, as the shell does with the
   * link a start carries.
   */
  hold(event: string, payload?: unknown): void;
}

const INVOKE_BINDING = '__ruvoHarnessInvoke';
const EMIT_HOOK = '__ruvoHarnessEmit';
const LISTEN_BINDING = '__ruvoHarnessListen';

type Envelope = { ok: true; value: unknown } | { ok: false; error: string };

// Runs in the page before any of its scripts. Kept free of outside references: it is sent as source text.
function installBridge(names: { ipc: string; api: string; invoke: string; emit: string; listen: string }) {
  const w = window as unknown as Record<string, unknown>;
  const invokeBinding = w[names.invoke] as (cmd: string, args: unknown) => Promise<Envelope>;
  const listenBinding = w[names.listen] as (event: string) => Promise<unknown[]>;
  const listeners = new Map<number, { event: string; handler: (event: unknown) => void }>();
  let nextId = 1;
  w[names.ipc] = Object.freeze({ kind: 'harness' });
  w[names.api] = Object.freeze({
    core: Object.freeze({
      invoke(cmd: string, args?: Record<string, unknown>) {
        return invokeBinding(cmd, args ?? {}).then((reply) => (reply.ok ? reply.value : Promise.reject(reply.error)));
      },
    }),
    event: Object.freeze({
      listen(event: string, handler: (event: unknown) => void) {
        const id = nextId++;
        listeners.set(id, { event, handler });
        // Events held for a listener arrive once it is registered.
        void listenBinding(event).then((held) => {
          for (const payload of held) if (listeners.has(id)) handler({ event, id, payload });
        });
        return Promise.resolve(() => {
          listeners.delete(id);
        });
      },
      unlisten(_event: string, id: number) {
        listeners.delete(id);
        return Promise.resolve();
      },
    }),
  });
  w[names.emit] = (event: string, payload: unknown) => {
    for (const [id, listener] of listeners) if (listener.event === event) listener.handler({ event, id, payload });
  };
}

/** Injects the fake shell into every page of `context`. */
export async function installFakeShell(context: BrowserContext): Promise<FakeShell> {
  const handlers = new Map<string, CommandHandler>();
  const calls: InvokeCall[] = [];
  await context.exposeBinding(INVOKE_BINDING, async (_source, cmd: string, args: Record<string, unknown>) => {
    calls.push({ cmd, args });
    const handler = handlers.get(cmd);
    if (!handler) return { ok: false, error: `unknown command ${cmd}` } satisfies Envelope;
    try {
      return { ok: true, value: (await handler(args)) ?? null } satisfies Envelope;
    } catch (error) {
      return { ok: false, error: error instanceof Error ? error.message : String(error) } satisfies Envelope;
    }
  });
  const held: { event: string; payload: unknown }[] = [];
  await context.exposeBinding(LISTEN_BINDING, async (_source, event: string) => {
    const due = held.filter((entry) => entry.event === event);
    held.splice(0, held.length, ...held.filter((entry) => entry.event !== event));
    return due.map((entry) => entry.payload);
  });
  await context.addInitScript(installBridge, {
    ipc: SHELL_IPC_GLOBAL,
    api: SHELL_API_GLOBAL,
    invoke: INVOKE_BINDING,
    emit: EMIT_HOOK,
    listen: LISTEN_BINDING,
  });
  return {
    calls,
    hold: (event, payload) => void held.push({ event, payload: payload ?? null }),
    handle: (cmd, handler) => void handlers.set(cmd, handler),
    emit: (page, event, payload) =>
      page.evaluate(([hook, name, data]) => (window as any)[hook](name, data), [EMIT_HOOK, event, payload] as const),
  };
}
