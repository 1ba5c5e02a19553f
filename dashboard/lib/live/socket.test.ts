import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { LiveConsoleSocket, OPEN_FAILED, UNMOUNTED, type LiveConsoleDeps, type LiveSocketLike } from './socket';
import { liveSocketUrl } from './url';

class FakeSocket implements LiveSocketLike {
  static made: FakeSocket[] = [];
  readyState = 0;
  sent: unknown[] = [];
  closedWith: [number | undefined, string | undefined] | null = null;
  failSend: Error | null = null;
  onopen: LiveSocketLike['onopen'] = null;
  onclose: LiveSocketLike['onclose'] = null;
  onerror: LiveSocketLike['onerror'] = null;
  onmessage: LiveSocketLike['onmessage'] = null;

  constructor(readonly url: string) {
    FakeSocket.made.push(this);
  }
  send(data: string) {
    if (this.failSend) throw this.failSend;
    this.sent.push(JSON.parse(data));
  }
  close(code?: number, reason?: string) {
    this.closedWith = [code, reason];
    this.readyState = 3;
  }
  // The server's side.
  open() {
    this.readyState = 1;
    this.onopen?.({});
  }
  drop(code = 1006) {
    this.readyState = 3;
    this.onclose?.({ code });
  }
  fail() {
    this.onerror?.({});
  }
  frame(value: unknown) {
    this.onmessage?.({ data: typeof value === 'string' ? value : JSON.stringify(value) });
  }
}

const latest = () => FakeSocket.made.at(-1)!;

function makeConsole(overrides: Partial<LiveConsoleDeps> = {}) {
  let token: string | null = 'tok-1';
  const deps: LiveConsoleDeps = {
    WebSocket: FakeSocket,
    timers: {
      setTimeout: (run, ms) => setTimeout(run, ms),
      clearTimeout: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
      setInterval: (run, ms) => setInterval(run, ms),
      clearInterval: (id) => clearInterval(id as ReturnType<typeof setInterval>),
    },
    token: () => token,
    url: (session, current) =>
      liveSocketUrl('https://api.ruvo.ai', { protocol: 'https:', host: 'x' }, session, current),
    online: () => true,
    now: () => Date.now(),
    ...overrides,
  };
  const live = new LiveConsoleSocket(deps);
  const statuses: string[] = [];
  live.subscribe((state) => {
    if (statuses.at(-1) !== state.status) statuses.push(state.status);
  });
  return { live, statuses, setToken: (next: string | null) => (token = next) };
}

/** Runs the clock until the next attempt opens a socket; returns how long that took. */
function waitForAttempt(): number {
  const before = FakeSocket.made.length;
  let waited = 0;
  while (FakeSocket.made.length === before) {
    vi.advanceTimersByTime(1_000);
    waited += 1_000;
    if (waited > 120_000) throw new Error('no attempt');
  }
  return waited;
}

beforeEach(() => {
  FakeSocket.made = [];
  vi.useFakeTimers();
  vi.setSystemTime(new Date('2026-03-10T15:00:00Z'));
});

afterEach(() => {
  vi.useRealTimers();
});

describe('the owner socket', () => {
  it('stays idle and opens nothing without a session id', () => {
    const { live } = makeConsole();
    live.start('');
    expect(live.state.status).toBe('idle');
    expect(FakeSocket.made).toEqual([]);
  });

  it('opens no socket without a Ruvo service and says it is closed and offline', () => {
    const { live } = makeConsole({ online: () => false });
    live.start('s1');
    vi.advanceTimersByTime(120_000);
    expect(FakeSocket.made).toEqual([]);
    expect(live.state).toMatchObject({ status: 'closed', offline: true });
  });

  it('connects with the token, goes live on open and pings every 25 s', () => {
    const { live, statuses } = makeConsole();
    live.start('s 1');
    expect(latest().url).toBe('wss://api.ruvo.ai/v1/ace/ws/owner/s%201?token=tok-1');
    latest().open();
    expect(statuses).toEqual(['connecting', 'open']);
    vi.advanceTimersByTime(24_999);
    expect(latest().sent).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(latest().sent).toEqual([{ type: 'ping' }]);
    vi.advanceTimersByTime(25_000);
    expect(latest().sent).toEqual([{ type: 'ping' }, { type: 'ping' }]);
  });

  it('waits 1000 ms doubling to 30000 between failed attempts, and 1000 again after an open', () => {
    const { live } = makeConsole();
    live.start('s1');
    const waits: number[] = [];
    for (let i = 0; i < 7; i += 1) {
      latest().drop();
      expect(live.state.status).toBe('reconnecting');
      waits.push(waitForAttempt());
      expect(live.state.status).toBe('connecting');
    }
    expect(waits).toEqual([1_000, 2_000, 4_000, 8_000, 16_000, 30_000, 30_000]);
    latest().open();
    latest().drop();
    expect(waitForAttempt()).toBe(1_000);
    expect(FakeSocket.made.length).toBe(9);
  });

  it('keeps exactly one pending reconnect', () => {
    const { live } = makeConsole();
    live.start('s1');
    latest().fail();
    expect(live.state).toMatchObject({ status: 'error', lastError: 'websocket error' });
    latest().drop();
    vi.advanceTimersByTime(60_000);
    // One attempt after the first wait, which fails by itself no further.
    expect(FakeSocket.made.length).toBe(2);
    expect(vi.getTimerCount()).toBe(0);
  });

  it('ends in "Closed" with no retry after a normal closure', () => {
    const { live, statuses } = makeConsole();
    live.start('s1');
    latest().open();
    latest().drop(1000);
    vi.advanceTimersByTime(120_000);
    expect(FakeSocket.made.length).toBe(1);
    expect(statuses.at(-1)).toBe('closed');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('closes with 1000 "component unmounted" on stop and tries no more', () => {
    const { live } = makeConsole();
    live.start('s1');
    latest().open();
    live.stop();
    expect(latest().closedWith).toEqual([1000, UNMOUNTED]);
    expect(live.state.status).toBe('closed');
    expect(vi.getTimerCount()).toBe(0);
  });

  it('stops a pending reconnect on stop without closing the dropped socket again', () => {
    const { live } = makeConsole();
    live.start('s1');
    latest().drop();
    live.stop();
    vi.advanceTimersByTime(60_000);
    expect(FakeSocket.made.length).toBe(1);
    expect(latest().closedWith).toBeNull();
  });

  it('reads the token again at each attempt, so a refreshed session reconnects with the new one', () => {
    const { live, setToken } = makeConsole();
    live.start('s1');
    setToken('tok-2');
    latest().drop();
    waitForAttempt();
    expect(latest().url).toBe('wss://api.ruvo.ai/v1/ace/ws/owner/s1?token=tok-2');
    setToken(null);
    latest().drop();
    waitForAttempt();
    expect(latest().url).toBe('wss://api.ruvo.ai/v1/ace/ws/owner/s1');
  });

  it('retries when the socket cannot be made, never repeating an address that carries the token', () => {
    let throws = 2;
    class Refusing extends FakeSocket {
      constructor(url: string) {
        if (throws-- > 0) throw new SyntaxError(throws === 1 ? `The URL '${url}' is invalid.` : 'blocked');
        super(url);
      }
    }
    const { live } = makeConsole({ WebSocket: Refusing });
    live.start('s1');
    expect(live.state).toMatchObject({ status: 'reconnecting', lastError: OPEN_FAILED });
    vi.advanceTimersByTime(1_000);
    expect(live.state.lastError).toBe('blocked');
    vi.advanceTimersByTime(2_000);
    expect(FakeSocket.made.length).toBe(1);
    expect(live.state.lastError).toBeNull();
  });

  it('ignores events of a socket left behind when the session changes', () => {
    const { live } = makeConsole();
    live.start('s1');
    const first = latest();
    first.open();
    live.start('s2');
    expect(first.closedWith).toEqual([1000, UNMOUNTED]);
    first.drop();
    first.frame({ type: 'message', text: 'old' });
    expect(live.state).toMatchObject({ status: 'connecting', transcript: [] });
    expect(latest().url).toContain('/owner/s2?');
  });
});

describe('frames on the socket', () => {
  function opened() {
    const made = makeConsole();
    made.live.start('s1');
    latest().open();
    return made.live;
  }

  it('replaces the transcript on hello and appends each message', () => {
    const live = opened();
    latest().frame({ type: 'hello', mode: 'human', transcript: [{ role: 'visitor', text: 'Hi' }] });
    expect(live.state.mode).toBe('human');
    latest().frame({ type: 'message', role: 'ai', text: 'Hello' });
    expect(live.state.transcript.map((entry) => entry.text)).toEqual(['Hi', 'Hello']);
    latest().frame({ type: 'hello', transcript: 'none' });
    expect(live.state).toMatchObject({ mode: 'ai', transcript: [] });
  });

  it('changes the mode only to ai or human', () => {
    const live = opened();
    latest().frame({ type: 'mode_change', mode: 'human' });
    latest().frame({ type: 'mode_change', mode: 'paused' });
    expect(live.state.mode).toBe('human');
    latest().frame({ type: 'mode_change', mode: 'ai' });
    expect(live.state.mode).toBe('ai');
  });

  it('records server errors and malformed frames without closing', () => {
    const live = opened();
    latest().frame({ type: 'error', message: 'session ended' });
    expect(live.state.lastError).toBe('session ended');
    latest().frame('{oops');
    expect(live.state).toMatchObject({ lastError: 'malformed frame from server', status: 'open' });
    expect(latest().closedWith).toBeNull();
  });

  it('sends trimmed replies and mode changes only while open', () => {
    const live = opened();
    expect(live.sendMessage('  On my way \n')).toBe(true);
    expect(live.sendMessage('   ')).toBe(false);
    expect(live.setMode('human')).toBe(true);
    expect(latest().sent).toEqual([
      { type: 'message', text: 'On my way' },
      { type: 'set_mode', mode: 'human' },
    ]);
    latest().drop();
    expect(live.setMode('human')).toBe(false);
    expect(live.sendMessage('hello')).toBe(false);
  });

  it('reports a send that throws as not sent and records why', () => {
    const live = opened();
    latest().failSend = new Error('buffer full');
    expect(live.sendMessage('Hi')).toBe(false);
    expect(live.state.lastError).toBe('buffer full');
  });
});
