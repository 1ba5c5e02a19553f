// The owner-alert listener: follows the service's alert stream (online) or polls the events list (offline), and
// hands every alert newer than this device's cursor to `raise`, once. Everything it touches comes in as `deps`.
import type { KeyValueStorage } from '../page-storage';
import { readCursor, writeCursor } from './cursor';
import { alertEventsOf, type OwnerAlertEvent } from './events';
import { createAlertStreamParser } from './stream-parser';

export const STREAM_PATH = '/v1/dashboard/owner-notifications/stream';
export const OFFLINE_POLL_MS = 15_000;
/** The pause after a failed stream, and after one the server ended: a server that closes every stream at once
 * must not make the listener reconnect in a tight loop. */
export const RECONNECT_PAUSE_MS = 4_000;

export type StreamFetch = (url: string, init: RequestInit) => Promise<Response>;

export interface OwnerAlertListenerDeps {
  userId: string | null;
  storage: KeyValueStorage | null;
  /** False when the offline back end answers: then the events list is polled and no stream is opened. */
  online(): boolean;
  /** The API base the stream's path is put after. */
  apiBase(): string;
  /** The bearer token, when the session holds one. */
  token(): string | null;
  fetch: StreamFetch;
  /** The events after `cursor`, through the API client. */
  fetchEvents(cursor: number, signal: AbortSignal): Promise<unknown>;
  /** Resolves after `ms`, or at once when `signal` aborts. */
  sleep(ms: number, signal: AbortSignal): Promise<void>;
  raise(event: OwnerAlertEvent): void;
  /** Registers the handler of clicks on desktop notifications; resolves with its removal. */
  listenForClicks?(): Promise<() => unknown>;
}

export interface OwnerAlertListener {
  stop(): void;
  /** Settles once the loop has ended after `stop`. */
  readonly done: Promise<void>;
}

export function streamUrl(base: string, cursor: number): string {
  return `${base}${STREAM_PATH}?cursor=${Math.max(0, Math.floor(cursor))}`;
}

export function startOwnerAlertListener(deps: OwnerAlertListenerDeps): OwnerAlertListener {
  const controller = new AbortController();
  const { signal } = controller;
  let stopped = false;
  // The largest cursor seen: an event at or below it was raised already (or belongs before it), so it is not
  // raised again, and the stored cursor never moves back.
  let cursor = readCursor(deps.storage, deps.userId);

  const accept = (event: OwnerAlertEvent) => {
    if (stopped || !(event.cursor > cursor)) return;
    cursor = event.cursor;
    writeCursor(deps.storage, deps.userId, cursor);
    deps.raise(event);
  };

  const catchUp = async () => {
    try {
      const reply = await deps.fetchEvents(cursor, signal);
      for (const event of alertEventsOf(reply)) accept(event);
    } catch {
      // The next round asks again.
    }
  };

  const readStream = async () => {
    const token = deps.token();
    const response = await deps.fetch(streamUrl(deps.apiBase(), cursor), {
      method: 'GET',
      headers: { Accept: 'text/event-stream', ...(token ? { Authorization: `Bearer ${token}` } : {}) },
      credentials: 'include',
      signal,
    });
    if (!response.ok || !response.body) throw new Error(`stream ${response.status}`);
    const parser = createAlertStreamParser();
    const decoder = new TextDecoder();
    const reader = response.body.getReader();
    // Stopping ends the read at once, whether or not the platform ties the body to the request's signal.
    signal.addEventListener('abort', () => void reader.cancel().catch(() => {}), { once: true });
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return;
      for (const event of parser.push(decoder.decode(value, { stream: true }))) accept(event);
    }
  };

  const run = async () => {
    while (!stopped) {
      if (!deps.online()) {
        await catchUp();
        if (!stopped) await deps.sleep(OFFLINE_POLL_MS, signal);
        continue;
      }
      try {
        await readStream();
      } catch {
        if (stopped) break;
        await catchUp();
      }
      if (!stopped) await deps.sleep(RECONNECT_PAUSE_MS, signal);
    }
  };

  let removeClicks: (() => unknown) | null = null;
  deps
    .listenForClicks?.()
    .then((remove) => {
      if (stopped) void Promise.resolve(remove()).catch(() => {});
      else removeClicks = remove;
    })
    .catch(() => {});

  const done = run().catch(() => {});
  return {
    stop() {
      if (stopped) return;
      stopped = true;
      controller.abort();
      if (removeClicks) void Promise.resolve(removeClicks()).catch(() => {});
      removeClicks = null;
    },
    done,
  };
}
