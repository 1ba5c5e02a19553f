import { describe, expect, it, vi } from 'vitest';
import { bannerText, restartApp, runUpdateCheck, type UpdateState } from './update-banner';

async function run(check: () => Promise<unknown>, install: () => Promise<unknown>) {
  const states: UpdateState[] = [];
  const console = { info: vi.fn(), warn: vi.fn() };
  const checkAndInstallUpdates = vi.fn(install);
  await runUpdateCheck({
    checkForUpdates: check,
    checkAndInstallUpdates,
    setState: (s) => states.push(s),
    alive: () => true,
    console,
  });
  return { states, console, installCalls: checkAndInstallUpdates.mock.calls.length };
}

const offered = async () => ({ available: true, version: '9.9.9', notes: 'n' });

describe('the update check', () => {
  it.each([
    [
      'installed',
      async () => ({ available: true, installed: true, version: '9.9.10', error: null }),
      { kind: 'restart', version: '9.9.10' },
    ],
    [
      'an install error',
      async () => ({ available: true, installed: false, version: '9.9.9', error: 'install failed: bad signature' }),
      { kind: 'install_failed', version: '9.9.9', reason: 'install failed: bad signature' },
    ],
    [
      'an unexplained failure',
      async () => ({ available: true, installed: false, version: null, error: null }),
      {
        kind: 'install_failed',
        version: '9.9.9',
        reason: "The installer didn't complete -- download the new version manually.",
      },
    ],
    [
      'a failed second check',
      async () => ({ available: false, installed: false, version: null, error: 'update check failed: x' }),
      { kind: 'install_failed', version: '9.9.9', reason: 'update check failed: x' },
    ],
    [
      'a withdrawn update',
      async () => ({ available: false, installed: false, version: null, error: null }),
      { kind: 'idle' },
    ],
    [
      'a thrown error',
      async () => Promise.reject(new Error('boom')),
      { kind: 'install_failed', version: '9.9.9', reason: 'boom' },
    ],
    [
      'a thrown text',
      async () => Promise.reject('boom'),
      { kind: 'install_failed', version: '9.9.9', reason: 'Background install raised an unexpected error.' },
    ],
  ])('with %s ends in the right state', async (_name, install, last) => {
    const { states } = await run(offered, install);
    expect(states.slice(0, 2)).toEqual([
      { kind: 'available', version: '9.9.9', notes: 'n' },
      { kind: 'installing', version: '9.9.9' },
    ]);
    expect(states.at(-1)).toEqual(last);
    expect(states.some((s) => s.kind === 'restart' && s.version === '9.9.9')).toBe(false);
  });

  it('stays idle when nothing is offered or the check fails', async () => {
    const none = await run(async () => ({ available: false, version: null, notes: null }), offered);
    expect([none.states, none.installCalls]).toEqual([[], 0]);
    expect(none.console.info).toHaveBeenCalledWith('[updater] up to date');
    const failed = await run(async () => Promise.reject('update check failed: down'), offered);
    expect(failed.states).toEqual([]);
    expect(failed.console.warn).toHaveBeenCalledWith('[updater] check_for_updates failed', 'update check failed: down');
  });

  it('writes the banner texts', () => {
    expect(bannerText({ kind: 'restart', version: '2.0.0' }, null)).toEqual({
      title: 'Ruvo 2.0.0 is ready.',
      line: 'Restart to apply the update.',
    });
    expect(bannerText({ kind: 'restart', version: '2.0.0' }, 'no')?.line).toBe('no');
    expect(bannerText({ kind: 'idle' }, null)).toBeNull();
  });

  it('reports a failed restart', async () => {
    const log = { error: vi.fn() };
    expect(await restartApp(null, log)).toBe('Cannot restart -- desktop runtime not available.');
    expect(await restartApp(async () => Promise.reject(new Error('denied')), log)).toBe('denied');
    expect(await restartApp(async () => Promise.reject('x'), log)).toBe(
      'Restart failed -- please close and reopen Ruvo manually.',
    );
    expect(log.error).toHaveBeenCalledWith('[updater] relaunch failed', 'x');
  });
});
