import { describe, expect, it } from 'vitest';
import { SHELL_API_GLOBAL, SHELL_IPC_GLOBAL } from '@/lib/desktop/shell-bridge-names';
import { KIT_PREFIX, useHarness } from './harness/harness';

const harness = useHarness();

describe('the browser harness', () => {
  it('stops requests that leave loopback and reports them', async () => {
    const { page } = await harness.open('/login/');
    const outcome = await page.evaluate(async () => {
      try {
        await fetch('https://nominatim.openstreetmap.org/search?q=x');
        return 'reached';
      } catch {
        return 'failed';
      }
    });
    expect(outcome).toBe('failed');
    const socket = await page.evaluate(
      () =>
        new Promise<string>((resolve) => {
          const ws = new WebSocket('wss://api.ruvo.ai/v1/ace/ws/owner/s1');
          ws.onopen = () => resolve('open');
          ws.onerror = () => resolve('error');
        }),
    );
    expect(socket).toBe('error');
    expect(harness.takeBlocked().sort()).toEqual([
      'https://nominatim.openstreetmap.org/search?q=x',
      'wss://api.ruvo.ai/v1/ace/ws/owner/s1',
    ]);
  });

  it('answers the routes a test declares on the fake API, with the page origin allowed', async () => {
    harness.api.on('POST', '/v1/echo', (request) => ({
      status: 201,
      json: { got: request.json(), q: request.query.get('q') },
    }));
    harness.api.on('GET', /^\/v1\/items\/\d+$/, { json: { id: 'matched' }, headers: { 'X-Ruvo-Test': 'yes' } });
    const { page } = await harness.open('/login/');
    const replies = await page.evaluate(async (base) => {
      const echo = await fetch(`${base}/v1/echo?q=1`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Authorization: 'Bearer t' },
        body: JSON.stringify({ a: 1 }),
      });
      const item = await fetch(`${base}/v1/items/7`, { credentials: 'include' });
      return [echo.status, await echo.json(), await item.json(), item.headers.get('X-Ruvo-Test')];
    }, harness.api.base);
    expect(replies).toEqual([201, { got: { a: 1 }, q: '1' }, { id: 'matched' }, 'yes']);
    expect(harness.api.requests.map((request) => `${request.method} ${request.path}`)).toEqual([
      'POST /v1/echo',
      'GET /v1/items/7',
    ]);
    expect(harness.api.requests[0].headers.authorization).toBe('Bearer t');
  });

  it('records API requests no test declared', async () => {
    const { page } = await harness.open('/login/');
    const status = await page.evaluate(
      (base) => fetch(`${base}/v1/unknown`).then((reply) => reply.status),
      harness.api.base,
    );
    expect(status).toBe(404);
    expect(harness.api.unexpected.map((request) => request.path)).toEqual(['/v1/unknown']);
    harness.api.unexpected.length = 0;
  });

  it('puts the fake shell in the page before its scripts, answering commands and delivering events', async () => {
    // A page that runs no session logic of its own, so the calls below are the only ones.
    const { page, shell } = await harness.open(KIT_PREFIX, {
      shell: true,
      prepare: async (context) => {
        await context.addInitScript(
          ([ipc, api]) => {
            (window as any).seenAtStart = Boolean((window as any)[ipc]) && typeof (window as any)[api]?.core?.invoke;
          },
          [SHELL_IPC_GLOBAL, SHELL_API_GLOBAL] as const,
        );
      },
    });
    shell!.handle('load_dashboard_session', () => '{"token":"t"}');
    shell!.handle('check_for_updates', () => {
      throw new Error('update check failed: offline');
    });
    const outcome = await page.evaluate(async (api) => {
      const ruvo = (window as any)[api];
      const events: unknown[] = [];
      const unlisten = await ruvo.event.listen('deep-link', (event: unknown) => events.push(event));
      (window as any).kitEvents = events;
      (window as any).kitUnlisten = unlisten;
      const session = await ruvo.core.invoke('load_dashboard_session');
      const failure = await ruvo.core.invoke('check_for_updates').catch((error: unknown) => error);
      const unknown = await ruvo.core.invoke('no_such_command', { x: 1 }).catch((error: unknown) => error);
      return { session, failure, unknown, seen: (window as any).seenAtStart };
    }, SHELL_API_GLOBAL);
    expect(outcome).toEqual({
      session: '{"token":"t"}',
      failure: 'update check failed: offline',
      unknown: 'unknown command no_such_command',
      seen: 'function',
    });
    expect(shell!.calls).toEqual([
      { cmd: 'load_dashboard_session', args: {} },
      { cmd: 'check_for_updates', args: {} },
      { cmd: 'no_such_command', args: { x: 1 } },
    ]);
    await shell!.emit(page, 'deep-link', ['ruvo://dashboard/calls']);
    await page.evaluate(() => (window as any).kitUnlisten());
    await shell!.emit(page, 'deep-link', ['ruvo://ignored']);
    const events = await page.evaluate(() => (window as any).kitEvents);
    expect(events).toEqual([{ event: 'deep-link', id: 1, payload: ['ruvo://dashboard/calls'] }]);
  });

  it('runs pages without the shell unless asked, in the fixed locale and time zone', async () => {
    const { page } = await harness.open('/login/');
    const env = await page.evaluate(
      ([ipc, api]) => ({
        inShell: ipc in window || api in window,
        locale: navigator.language,
        zone: Intl.DateTimeFormat().resolvedOptions().timeZone,
      }),
      [SHELL_IPC_GLOBAL, SHELL_API_GLOBAL] as const,
    );
    expect(env).toEqual({ inShell: false, locale: 'en-US', zone: 'America/Chicago' });
  });
});

describe('fallback routes of the fake API', () => {
  it('answer only where no route of the test matches, declared before or after them', async () => {
    harness.api.on('GET', '/v1/early', { json: 'test' });
    harness.api.otherwise('GET', '/v1/early', { json: 'fallback' });
    harness.api.otherwise('GET', '/v1/late', { json: 'fallback' });
    harness.api.otherwise('GET', '/v1/only', { json: 'fallback' });
    harness.api.on('GET', '/v1/late', { json: 'test' });
    const { page } = await harness.open('/login/');
    const replies = await page.evaluate(
      (base) => Promise.all(['early', 'late', 'only'].map((name) => fetch(`${base}/v1/${name}`).then((r) => r.json()))),
      harness.api.base,
    );
    expect(replies).toEqual(['test', 'test', 'fallback']);
  });
});
