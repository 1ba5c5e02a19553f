import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import { cursorKey } from './cursor';
import type { OwnerAlertEvent } from './events';
import { startOwnerAlertListener, type OwnerAlertListenerDeps } from './listener';

const block = (cursor: number, title = `alert ${cursor}`) => `data: ${JSON.stringify({ cursor, title })}\n\n`;

/** A stream reply of `chunks` that then ends, or stays open while `open` is set. */
function streamReply(chunks: string[], open = false): Response {
  const encoder = new TextEncoder();
  return new Response(
    new ReadableStream<Uint8Array>({
      start(controller) {
        for (const chunk of chunks) controller.enqueue(encoder.encode(chunk));
        if (!open) controller.close();
      },
    }),
    { status: 200, headers: { 'Content-Type': 'text/event-stream' } },
  );
}

/** Lets every pending promise run. */
const settle = async () => {
  for (let i = 0; i < 20; i += 1) await new Promise((resolve) => setImmediate(resolve));
};

/** A listener with fake fetch, clock and storage; each sleep waits until the test lets it end. */
function harness(
  overrides: Partial<OwnerAlertListenerDeps> & { replies?: (() => Response | Promise<Response>)[] } = {},
) {
  const { replies = [], ...rest } = overrides;
  const storage = memoryStorage();
  const raised: OwnerAlertEvent[] = [];
  const streams: { url: string; init: RequestInit }[] = [];
  const polls: number[] = [];
  const sleeps: { ms: number; wake: () => void }[] = [];
  const deps: OwnerAlertListenerDeps = {
    userId: 'u1',
    storage,
    online: () => true,
    apiBase: () => 'https://api.test',
    token: () => 'tok',
    fetch: async (url, init) => {
      streams.push({ url, init });
      const next = replies.shift();
      if (!next) return new Promise<Response>(() => {});
      return next();
    },
    fetchEvents: async (cursor) => {
      polls.push(cursor);
      return { items: [] };
    },
    sleep: (ms, signal) =>
      new Promise<void>((resolve) => {
        sleeps.push({ ms, wake: resolve });
        signal.addEventListener('abort', () => resolve(), { once: true });
      }),
    raise: (event) => raised.push(event),
    ...rest,
  };
  const wakeNext = async () => {
    await settle();
    sleeps.shift()?.wake();
    await settle();
  };
  return { deps, storage, raised, streams, polls, sleeps, wakeNext };
}

describe('the owner-alert listener', () => {
  it('offline polls the events list at once and every 15 s, and opens no stream', async () => {
    const h = harness({ online: () => false });
    h.deps.fetchEvents = async (cursor) => {
      h.polls.push(cursor);
      return { items: h.polls.length === 1 ? [{ cursor: 3, title: 'Booked' }] : [] };
    };
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    expect(h.polls).toEqual([0]);
    expect(h.sleeps.map((s) => s.ms)).toEqual([15_000]);
    await h.wakeNext();
    expect(h.polls).toEqual([0, 3]);
    expect(h.sleeps.map((s) => s.ms)).toEqual([15_000]);
    expect(h.streams).toEqual([]);
    expect(h.raised.map((e) => e.title)).toEqual(['Booked']);
    listener.stop();
    await listener.done;
  });

  it('reads the stream with the stored cursor, a bearer token and cookies', async () => {
    const h = harness({ replies: [() => streamReply([block(8)], true)] });
    h.storage.setItem(cursorKey('u1'), '7');
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    expect(h.streams[0].url).toBe('https://api.test/v1/dashboard/owner-notifications/stream?cursor=7');
    expect(h.streams[0].init).toMatchObject({ credentials: 'include', headers: { Authorization: 'Bearer tok' } });
    expect(h.raised.map((e) => e.cursor)).toEqual([8]);
    expect(h.storage.getItem(cursorKey('u1'))).toBe('8');
    listener.stop();
    await listener.done;
    expect(h.streams[0].init.signal?.aborted).toBe(true);
  });

  it('sends no Authorization header without a token', async () => {
    const h = harness({ token: () => null });
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    expect(h.streams[0].init.headers).not.toHaveProperty('Authorization');
    listener.stop();
  });

  it('after a failure catches up once, then waits 4 s before reconnecting', async () => {
    const h = harness({ replies: [() => new Response('no', { status: 502 })] });
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    expect(h.polls).toEqual([0]);
    expect(h.sleeps.map((s) => s.ms)).toEqual([4_000]);
    expect(h.streams).toHaveLength(1);
    await h.wakeNext();
    expect(h.streams).toHaveLength(2);
    expect(h.polls).toEqual([0]);
    listener.stop();
  });

  it('after a stream the server ended pauses 4 s before reconnecting with the advanced cursor', async () => {
    const h = harness({ replies: [() => streamReply([block(2), block(5)])] });
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    expect(h.streams).toHaveLength(1);
    expect(h.polls).toEqual([]);
    expect(h.sleeps.map((s) => s.ms)).toEqual([4_000]);
    await h.wakeNext();
    expect(h.streams.map((s) => new URL(s.url).searchParams.get('cursor'))).toEqual(['0', '5']);
    listener.stop();
  });

  it('raises an out-of-order event not again and keeps the largest cursor', async () => {
    const h = harness({ replies: [() => streamReply([block(5), block(3), block(5), block(6)], true)] });
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    expect(h.raised.map((e) => e.cursor)).toEqual([5, 6]);
    expect(h.storage.getItem(cursorKey('u1'))).toBe('6');
    listener.stop();
  });

  it('raises nothing after stop, even from a reply already under way', async () => {
    let finish!: (reply: Response) => void;
    const h = harness({ replies: [() => new Promise<Response>((resolve) => (finish = resolve))] });
    const listener = startOwnerAlertListener(h.deps);
    await settle();
    listener.stop();
    finish(streamReply([block(1)]));
    await listener.done;
    await settle();
    expect(h.raised).toEqual([]);
    expect(h.storage.getItem(cursorKey('u1'))).toBeNull();
  });

  it('removes the click listener on stop, also when its registration ends after the stop', async () => {
    const removed: string[] = [];
    const early = harness({ listenForClicks: async () => () => removed.push('early') });
    const first = startOwnerAlertListener(early.deps);
    await settle();
    first.stop();
    let register!: (remove: () => unknown) => void;
    const late = harness({ listenForClicks: () => new Promise((resolve) => (register = resolve)) });
    const second = startOwnerAlertListener(late.deps);
    second.stop();
    register(() => removed.push('late'));
    await settle();
    expect(removed).toEqual(['early', 'late']);
  });
});
