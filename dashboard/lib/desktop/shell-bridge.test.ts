import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke, invokeQuietly, isShell, listen, shellInvoke } from './shell-bridge';

afterEach(() => vi.unstubAllGlobals());

const call = vi.fn(async (cmd: string) => `ran ${cmd}`);

describe('finding the shell', () => {
  it.each<[string, Record<string, unknown> | undefined, boolean, string | null]>([
    ['no window (the export build)', undefined, false, null],
    ['a plain browser', {}, false, null],
    ['the internal bridge object alone', { __RUVO_IPC__: { invoke: call } }, true, 'ran x'],
    ['the public object with core.invoke', { __RUVO__: { core: { invoke: call } } }, true, 'ran x'],
    ['a public object without invoke', { __RUVO__: { core: {} } }, false, null],
  ])('%s', async (_name, scope, inShell, reply) => {
    expect(isShell(scope)).toBe(inShell);
    const found = shellInvoke(scope);
    expect(found ? await found('x') : null).toBe(reply);
  });
});

describe('calls outside the shell', () => {
  it('reject, or resolve with nothing in their quiet form', async () => {
    vi.stubGlobal('window', {});
    await expect(invoke('load_dashboard_session')).rejects.toThrow('desktop runtime not available');
    await expect(listen('deep-link://new-url', () => {})).rejects.toThrow();
    await expect(invokeQuietly('show_main_window')).resolves.toBeUndefined();
  });

  it('a failing command rejects with its error text; the quiet form swallows it', async () => {
    vi.stubGlobal('window', {
      __RUVO__: { core: { invoke: async (cmd: string) => Promise.reject(`Command ${cmd} not found`) } },
    });
    await expect(invoke('nope')).rejects.toBe('Command nope not found');
    await expect(invokeQuietly('nope')).resolves.toBeUndefined();
  });
});
