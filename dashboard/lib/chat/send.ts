// Asking the maker's chat service one question: the session id, the local transcript, the request to the web
// site's chat endpoint (not the API service), and what each failure means.
import { readStored, type KeyValueStorage } from '../page-storage';

export const CHAT_SESSION_KEY = 'ruvo-chat-session';
export const CHAT_HISTORY_PREFIX = 'ruvo-chat-history:';
export const MAX_STORED_TURNS = 40;
export const CHAT_PATH = '/api/dashboard/chat';

export type LocalChatErrorCode = 'missing_session' | 'network' | 'auth' | 'rate_limited' | 'server';

export class LocalChatError extends Error {
  constructor(
    readonly code: LocalChatErrorCode,
    message: string,
  ) {
    super(message);
    this.name = 'LocalChatError';
  }
}

export interface ChatTurn {
  role: 'user' | 'assistant';
  content: string;
}

export interface ChatReply {
  text: string;
  suggestions: string[];
}

export interface ChatDeps {
  token(): string | null;
  storage: KeyValueStorage | null;
  fetch: typeof fetch;
  /** The web site's chat endpoint. */
  endpoint: string;
  supportMailbox: string;
}

/** The chat endpoint on the web site's origin; empty when the setting is no address. */
export function chatEndpoint(webSite: string): string {
  try {
    return new URL(webSite).origin + CHAT_PATH;
  } catch {
    return '';
  }
}

/** This device's chat session id, made on first use and kept for good. */
export function chatSessionId(storage: KeyValueStorage | null, randomUUID: () => string): string {
  const stored = readStored(storage, CHAT_SESSION_KEY);
  if (stored) return stored;
  const id = `s-${randomUUID()}`;
  try {
    storage?.setItem(CHAT_SESSION_KEY, id);
  } catch {
    // The id then lasts as long as this page.
  }
  return id;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isTurn = (value: unknown): value is ChatTurn =>
  isRecord(value) && (value.role === 'user' || value.role === 'assistant') && typeof value.content === 'string';

/** The stored turns of a session, at most the last 40; anything unreadable reads as none. */
export function readTranscript(storage: KeyValueStorage | null, sessionId: string): ChatTurn[] {
  const text = readStored(storage, CHAT_HISTORY_PREFIX + sessionId);
  if (text === null) return [];
  try {
    const value: unknown = JSON.parse(text);
    return Array.isArray(value) ? value.filter(isTurn).slice(-MAX_STORED_TURNS) : [];
  } catch {
    return [];
  }
}

function storeTranscript(storage: KeyValueStorage | null, sessionId: string, turns: ChatTurn[]) {
  try {
    storage?.setItem(CHAT_HISTORY_PREFIX + sessionId, JSON.stringify(turns.slice(-MAX_STORED_TURNS)));
  } catch {
    // The transcript is only ever a local note.
  }
}

async function readBody(response: Response): Promise<unknown> {
  try {
    return JSON.parse(await response.text());
  } catch {
    return null;
  }
}

function failure(status: number, explanation: string, supportMailbox: string): LocalChatError {
  if (status === 401 || status === 403)
    return new LocalChatError('auth', explanation || `Chat proxy returned ${status}.`);
  if (status === 429) return new LocalChatError('rate_limited', explanation || `Chat proxy returned ${status}.`);
  if (status === 503) {
    return new LocalChatError(
      'server',
      explanation || `Ask Ruvo isn't connected to the brain yet -- contact ${supportMailbox} to enable it.`,
    );
  }
  return new LocalChatError('server', explanation || `Chat proxy returned ${status}.`);
}

export async function sendChatMessageWith(
  deps: ChatDeps,
  sessionId: string,
  text: string,
  signal?: AbortSignal,
): Promise<ChatReply> {
  const token = deps.token();
  if (!token) throw new LocalChatError('missing_session', 'No Ruvo session token.');
  const turns: ChatTurn[] = [...readTranscript(deps.storage, sessionId), { role: 'user', content: text }];
  let response: Response;
  try {
    response = await deps.fetch(deps.endpoint, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` },
      body: JSON.stringify({ session_id: sessionId, message: text }),
      signal,
    });
  } catch (error) {
    throw new LocalChatError('network', error instanceof Error ? error.message : String(error));
  }
  const body = await readBody(response);
  const explanation = isRecord(body) && typeof body.message === 'string' ? body.message : '';
  if (!response.ok) throw failure(response.status, explanation, deps.supportMailbox);
  const answer = isRecord(body) && typeof body.text === 'string' ? body.text.trim() : '';
  const suggestions =
    isRecord(body) && Array.isArray(body.suggestions)
      ? body.suggestions.filter((entry): entry is string => typeof entry === 'string')
      : [];
  storeTranscript(deps.storage, sessionId, [...turns, { role: 'assistant', content: answer }]);
  return { text: answer, suggestions };
}
