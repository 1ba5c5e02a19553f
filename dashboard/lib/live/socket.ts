// One owner socket per live console: connects, reads frames into the console's state, pings while open, and
// reconnects after every abnormal close with a doubling back-off. It holds no DOM: the socket constructor, the
// timers, the token and the address come from the caller, so tests drive it with fakes.
import { MALFORMED_FRAME, readFrame } from './frames';
import type { LiveConsoleState, LiveMode } from './types';

export const FIRST_BACKOFF_MS = 1_000;
export const MAX_BACKOFF_MS = 30_000;
export const PING_MS = 25_000;
export const NORMAL_CLOSURE = 1000;
export const UNMOUNTED = 'component unmounted';
export const SOCKET_ERROR = 'websocket error';
export const OPEN_FAILED = 'could not open the live connection';

const CONNECTING = 0;
const OPEN = 1;

/** The part of a WebSocket the console uses. */
export interface LiveSocketLike {
  readonly readyState: number;
  send(data: string): void;
  close(code?: number, reason?: string): void;
  onopen: ((event: unknown) => void) | null;
  onclose: ((event: { code: number }) => void) | null;
  onerror: ((event: unknown) => void) | null;
  onmessage: ((event: { data: unknown }) => void) | null;
}

export interface LiveTimers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(id: unknown): void;
  setInterval(run: () => void, ms: number): unknown;
  clearInterval(id: unknown): void;
}

export interface LiveConsoleDeps {
  WebSocket: new (url: string) => LiveSocketLike;
  timers: LiveTimers;
  /** The bearer token now; read again at every attempt, so a refreshed session reconnects with its new token. */
  token(): string | null;
  /** The socket address of a session with this token. */
  url(sessionId: string, token: string | null): string;
  /** False when there is no Ruvo service to reach. */
  online(): boolean;
  now(): number;
}

const initialState = (): LiveConsoleState => ({
  status: 'idle',
  hello: null,
  transcript: [],
  mode: 'ai',
  lastError: null,
  offline: false,
});

const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export class LiveConsoleSocket {
  private current: LiveConsoleState = initialState();
  private socket: LiveSocketLike | null = null;
  private pingTimer: unknown = null;
  private reconnectTimer: unknown = null;
  private backoff = FIRST_BACKOFF_MS;
  private active = false;
  private sessionId = '';
  private readonly listeners = new Set<(state: LiveConsoleState) => void>();

  constructor(private readonly deps: LiveConsoleDeps) {}

  get state(): LiveConsoleState {
    return this.current;
  }

  /** Calls `listener` after every change; returns the way to stop. */
  subscribe(listener: (state: LiveConsoleState) => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Starts watching a session; an empty id stays idle, and without a Ruvo service nothing connects. */
  start(sessionId: string): void {
    this.stop();
    this.sessionId = sessionId;
    this.backoff = FIRST_BACKOFF_MS;
    this.current = initialState();
    if (!sessionId) return this.emit();
    if (!this.deps.online()) return this.update({ status: 'closed', offline: true });
    this.active = true;
    this.connect();
  }

  /** Stops for good: no more attempts, and an open or opening socket is closed normally. */
  stop(): void {
    const wasWatching = this.active || this.socket !== null;
    this.active = false;
    this.cancelReconnect();
    this.stopPing();
    const socket = this.socket;
    this.socket = null;
    if (socket) {
      this.detach(socket);
      if (socket.readyState === CONNECTING || socket.readyState === OPEN) socket.close(NORMAL_CLOSURE, UNMOUNTED);
    }
    if (wasWatching) this.update({ status: 'closed' });
  }

  /** Sends the owner's reply; false when it was not sent. */
  sendMessage(text: string): boolean {
    const trimmed = text.trim();
    if (!trimmed) return false;
    return this.sendFrame({ type: 'message', text: trimmed });
  }

  /** Asks the service to switch who answers; the mode shown changes only when the service confirms. */
  setMode(mode: LiveMode): boolean {
    return this.sendFrame({ type: 'set_mode', mode });
  }

  private sendFrame(frame: Record<string, unknown>): boolean {
    const socket = this.socket;
    if (!socket || socket.readyState !== OPEN) return false;
    try {
      socket.send(JSON.stringify(frame));
      return true;
    } catch (error) {
      this.update({ lastError: messageOf(error) });
      return false;
    }
  }

  private connect(): void {
    if (!this.active) return;
    const previous = this.socket;
    if (previous) {
      this.detach(previous);
      previous.close(NORMAL_CLOSURE, UNMOUNTED);
    }
    this.update({ status: previous ? 'reconnecting' : 'connecting', lastError: null });
    const token = this.deps.token();
    const url = this.deps.url(this.sessionId, token);
    let socket: LiveSocketLike;
    try {
      socket = new this.deps.WebSocket(url);
    } catch (error) {
      this.socket = null;
      // The address carries the token: a message that repeats it is replaced, never shown.
      const message = messageOf(error);
      const leaks = message.includes(url) || (token !== null && token !== '' && message.includes(token));
      this.update({ lastError: leaks ? OPEN_FAILED : message, status: 'error' });
      this.scheduleReconnect();
      return;
    }
    this.socket = socket;
    socket.onopen = () => {
      if (this.socket !== socket) return;
      this.backoff = FIRST_BACKOFF_MS;
      this.update({ status: 'open' });
      this.startPing();
    };
    socket.onerror = () => {
      if (this.socket !== socket) return;
      this.update({ lastError: SOCKET_ERROR, status: 'error' });
    };
    socket.onclose = (event) => {
      if (this.socket !== socket) return;
      this.stopPing();
      this.socket = null;
      if (!this.active || event.code === NORMAL_CLOSURE) {
        this.active = false;
        this.update({ status: 'closed' });
        return;
      }
      this.scheduleReconnect();
    };
    socket.onmessage = (event) => {
      if (this.socket === socket) this.receive(event.data);
    };
  }

  private receive(data: unknown): void {
    const frame = readFrame(data, this.deps.now());
    switch (frame.type) {
      case 'hello':
        return this.update({ hello: frame.hello, transcript: frame.hello.transcript, mode: frame.hello.mode });
      case 'message':
        return this.update({ transcript: [...this.current.transcript, frame.entry] });
      case 'mode_change':
        return this.update({ mode: frame.mode });
      case 'error':
        return this.update({ lastError: frame.message });
      case 'malformed':
        return this.update({ lastError: MALFORMED_FRAME });
      case 'ignored':
        return;
    }
  }

  private scheduleReconnect(): void {
    if (!this.active) return;
    this.cancelReconnect();
    const wait = Math.min(this.backoff, MAX_BACKOFF_MS);
    this.update({ status: 'reconnecting' });
    this.reconnectTimer = this.deps.timers.setTimeout(() => {
      this.reconnectTimer = null;
      this.backoff = Math.min(this.backoff * 2, MAX_BACKOFF_MS);
      this.connect();
    }, wait);
  }

  private cancelReconnect(): void {
    if (this.reconnectTimer === null) return;
    this.deps.timers.clearTimeout(this.reconnectTimer);
    this.reconnectTimer = null;
  }

  private startPing(): void {
    this.stopPing();
    this.pingTimer = this.deps.timers.setInterval(() => void this.sendFrame({ type: 'ping' }), PING_MS);
  }

  private stopPing(): void {
    if (this.pingTimer === null) return;
    this.deps.timers.clearInterval(this.pingTimer);
    this.pingTimer = null;
  }

  private detach(socket: LiveSocketLike): void {
    socket.onopen = null;
    socket.onclose = null;
    socket.onerror = null;
    socket.onmessage = null;
  }

  private update(change: Partial<LiveConsoleState>): void {
    this.current = { ...this.current, ...change };
    this.emit();
  }

  private emit(): void {
    for (const listener of this.listeners) listener(this.current);
  }
}
