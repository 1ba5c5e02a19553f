import { describe, expect, it } from 'vitest';
import { memoryStorage, type KeyValueStorage } from '../page-storage';
import type { ShellInvoke } from '../desktop/shell-bridge';
import { createShellSessionStorage } from './shell-session-storage';

function adapter({
  shell = true,
  local = memoryStorage() as KeyValueStorage | null,
  shellReply = null as unknown,
  fails = false,
} = {}) {
  const calls: [string, unknown][] = [];
  const invoke = (async (cmd: string, args?: unknown) => {
    calls.push([cmd, args]);
    if (fails) throw 'no keyring';
    return cmd === 'load_dashboard_session' ? shellReply : null;
  }) as ShellInvoke;
  return { storage: createShellSessionStorage({ local, isShell: () => shell, invoke: () => invoke }), calls, local };
}

const broken: KeyValueStorage = {
  getItem: () => {
    throw new Error('denied');
  },
  setItem: () => {
    throw new Error('full');
  },
  removeItem: () => {
    throw new Error('denied');
  },
};

describe('reading the session document', () => {
  it.each<[string, Parameters<typeof adapter>[0], string | null, number]>([
    [
      'local storage first, the shell not asked',
      { local: memoryStorage({ k: 'local' }), shellReply: 'shell' },
      'local',
      0,
    ],
    ['the shell copy when local storage is empty', { shellReply: 'shell' }, 'shell', 1],
    ['a blank shell copy is none', { shellReply: '  ' }, null, 1],
    ['a shell copy that is not text is none', { shellReply: { state: {} } }, null, 1],
    ['a failed shell call is none', { fails: true }, null, 1],
    ['a storage error reads the shell copy', { local: broken, shellReply: 'shell' }, 'shell', 1],
    ['outside the shell only local storage counts', { shell: false, shellReply: 'shell' }, null, 0],
  ])('%s', async (_name, options, value, shellReads) => {
    const { storage, calls } = adapter(options);
    expect(await storage.getItem('k')).toBe(value);
    expect(calls.length).toBe(shellReads);
  });
});

describe('writing and removing', () => {
  it('mirrors into the shell and survives a broken local storage and a failing shell', async () => {
    const { storage, calls, local } = adapter();
    storage.setItem('k', 'doc');
    storage.removeItem('k');
    expect(local?.getItem('k')).toBeNull();
    expect(calls).toEqual([
      ['store_dashboard_session', { payload: 'doc' }],
      ['clear_dashboard_session', undefined],
    ]);

    const failing = adapter({ local: broken, fails: true });
    expect(() => failing.storage.setItem('k', 'doc')).not.toThrow();
    expect(() => failing.storage.removeItem('k')).not.toThrow();
    await new Promise((resolve) => setTimeout(resolve, 0));

    const browser = adapter({ shell: false });
    browser.storage.setItem('k', 'doc');
    expect(browser.local?.getItem('k')).toBe('doc');
    expect(browser.calls).toEqual([]);
  });
});
