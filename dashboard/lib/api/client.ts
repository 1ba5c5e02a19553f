// The request function every call to the API service goes through: where a request goes (the service, the
// same-origin "/api" prefix or the offline back end), which credentials it carries, how a failed reply becomes an
// ApiError, and what an expired session (401) leads to. Everything it needs from the page comes in as `ApiClientEnv`.
import type { ShellInvoke } from '../desktop/shell-bridge';
import { ApiError, formatDetail, isNetworkError, statusMessage } from './errors';
import { clearSessionEverywhere, type SessionLink } from './session-link';
import { loginRedirect } from '../auth/login-redirect';

export interface ApiRequestOptions extends Omit<RequestInit, 'method' | 'headers' | 'body'> {
  method?: string;
  headers?: HeadersInit;
  body?: BodyInit | null;
  /** Send no token and skip the 401 handling. */
  unauthenticated?: boolean;
  /** Skip the 401 handling only. */
  ignoreUnauthorized?: boolean;
  /** Never answer from the offline back end after a network failure. */
  requireNetwork?: boolean;
}

export interface LocalBackendPort {
  isOnline(): boolean;
  handleLocalRequest(url: string, options: { method?: string; body?: unknown }): unknown;
  readonly passthrough: symbol;
}

export interface ApiClientEnv {
  /** The built-in API address (a build setting). */
  apiBaseSetting: string;
  fetch: typeof fetch;
  isShell(): boolean;
  shellInvoke(): ShellInvoke | null;
  /** The page's cookie text (`document.cookie`), empty where there is none. */
  cookies(): string;
  location: { pathname(): string; replace(url: string): void };
  backend: LocalBackendPort;
  session(): SessionLink;
}

export interface AuthHeaders {
  credentials: 'include';
  headers: Record<string, string>;
}

export interface VoicePreview {
  audio: Blob;
  type: string;
  engine: string;
  voice: string;
}

const SAFE_METHODS = new Set(['GET', 'HEAD', 'OPTIONS', 'TRACE']);
const CSRF_COOKIE = 'ruvo_csrf';
/** Pages that handle their own failed calls: a 401 there changes nothing. */
const SELF_HANDLING_PAGES = ['/login', '/reset', '/forgot', '/invite'];

export const PREVIEW_OFFLINE_MESSAGE =
  'Cloud voice previews are not available in the desktop bundle — Ruvo Studio plays canned phrases locally.';
/** A same-origin "/api" request answered with a web page: nothing behind the prefix, as when no API service exists. */
export const PAGE_INSTEAD_OF_DATA = 'The API service is not reachable here (a web page came back instead of data).';

function readCookie(cookies: string, name: string): string | undefined {
  for (const piece of cookies.split(';')) {
    const at = piece.indexOf('=');
    if (at < 0 || piece.slice(0, at).trim() !== name) continue;
    const raw = piece.slice(at + 1).trim();
    try {
      return decodeURIComponent(raw);
    } catch {
      return raw;
    }
  }
  return undefined;
}

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

const isEmptyBody = (body: unknown) => body === undefined || body === null || body === '';

/** A reply body: parsed JSON when it parses, else the text; an empty body is null. */
export async function readReply(response: Response): Promise<unknown> {
  const text = await response.text();
  if (text === '') return null;
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

function detailOf(body: unknown): unknown {
  return typeof body === 'object' && body !== null && !Array.isArray(body) && 'detail' in body
    ? (body as { detail: unknown }).detail
    : undefined;
}

/** The error of a failed reply: its `detail` made readable, else its status line. */
function replyError(response: Response, value: unknown): ApiError {
  const message = formatDetail(detailOf(value)) ?? statusMessage(response.status, response.statusText);
  return new ApiError(message, response.status, value);
}

export function createApiClient(env: ApiClientEnv) {
  let recovery: Promise<void> | null = null;

  function apiBase(): string {
    const base = env.apiBaseSetting;
    if (env.isShell() && /^https?:\/\//.test(base)) return base.replace(/\/+$/, '');
    return '/api';
  }

  function authHeaders(method: string, token: string | null | undefined): AuthHeaders {
    if (token) return { credentials: 'include', headers: { Authorization: `Bearer ${token}` } };
    if (SAFE_METHODS.has(method.toUpperCase())) return { credentials: 'include', headers: {} };
    const csrf = readCookie(env.cookies(), CSRF_COOKIE);
    return { credentials: 'include', headers: csrf === undefined ? {} : { 'X-CSRF-Token': csrf } };
  }

  const currentToken = () => env.session().token();

  /** Fails a same-origin reply that is a web page, so a write "answered" by the page host never counts as done. */
  function rejectPageReply(url: string, response: Response): void {
    if (/^https?:/i.test(url) || !response.ok) return;
    if ((response.headers.get('content-type') ?? '').toLowerCase().startsWith('text/html')) {
      throw new TypeError(PAGE_INSTEAD_OF_DATA);
    }
  }

  /** Asks the offline back end; its refusal becomes an ApiError with `status`. */
  async function askLocal(path: string, options: ApiRequestOptions, status: number): Promise<unknown> {
    try {
      return await env.backend.handleLocalRequest(path, options);
    } catch (error) {
      const message = errorText(error);
      throw new ApiError(message, status, { detail: message });
    }
  }

  function desktopRecovery(): Promise<void> {
    recovery ??= (async () => {
      try {
        const invoke = env.shellInvoke();
        if (invoke) await clearSessionEverywhere(() => env.session().clear(), invoke);
      } finally {
        env.location.replace('/login');
      }
    })()
      .catch(() => {})
      .finally(() => {
        recovery = null;
      });
    return recovery;
  }

  function handleUnauthorized(): Promise<void> {
    const path = env.location.pathname();
    if (SELF_HANDLING_PAGES.some((prefix) => path.startsWith(prefix))) return Promise.resolve();
    if (env.isShell()) return desktopRecovery();
    try {
      env.session().clear();
    } catch {
      // Signing out must not stop at a failing store.
    }
    env.location.replace(loginRedirect(path));
    return Promise.resolve();
  }

  async function send(url: string, options: ApiRequestOptions): Promise<unknown> {
    // The client's own options stay here; everything else (an abort signal, say) goes to the platform's fetch.
    const {
      method = 'GET',
      headers: given,
      body,
      unauthenticated,
      ignoreUnauthorized,
      requireNetwork: _,
      ...rest
    } = options;
    const headers = new Headers(given);
    if (!headers.has('Content-Type') && !isEmptyBody(body) && !(body instanceof FormData)) {
      headers.set('Content-Type', 'application/json');
    }
    const auth = authHeaders(method, unauthenticated ? null : currentToken());
    for (const [name, value] of Object.entries(auth.headers)) if (!headers.has(name)) headers.set(name, value);
    const response = await env.fetch(url, { ...rest, method, headers, body, credentials: auth.credentials });
    rejectPageReply(url, response);
    const value = await readReply(response);
    if (response.ok) return value;
    if (response.status === 401 && !unauthenticated && !ignoreUnauthorized) void handleUnauthorized();
    throw replyError(response, value);
  }

  async function apiFetch<T = unknown>(path: string, options: ApiRequestOptions = {}): Promise<T> {
    const online = env.backend.isOnline();
    if (!online) {
      const local = await askLocal(path, options, 404);
      if (local !== env.backend.passthrough) return local as T;
    }
    const url = path.startsWith('http') ? path : apiBase() + path;
    if (!online) return (await send(url, options)) as T;
    try {
      return (await send(url, options)) as T;
    } catch (error) {
      // A request its caller aborted is finished, not failed: nothing answers it in the network's place.
      if (options.requireNetwork || !isNetworkError(error) || options.signal?.aborted) throw error;
      const local = await askLocal(path, options, 404);
      if (local !== env.backend.passthrough) return local as T;
      throw error;
    }
  }

  async function previewVoice(
    text: string,
    engine?: string,
    voiceId?: string,
    signal?: AbortSignal,
  ): Promise<VoicePreview> {
    if (!env.backend.isOnline()) throw new ApiError(PREVIEW_OFFLINE_MESSAGE, 404, null);
    const url = `${apiBase()}/v1/dashboard/voice/preview`;
    const auth = authHeaders('POST', currentToken());
    const response = await env.fetch(url, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...auth.headers },
      credentials: auth.credentials,
      signal,
      body: JSON.stringify({ text, ...(engine ? { engine } : {}), ...(voiceId ? { voice_id: voiceId } : {}) }),
    });
    rejectPageReply(url, response);
    if (!response.ok) {
      const body = await readReply(response).catch(() => null);
      const detail = detailOf(body);
      throw new ApiError(
        typeof detail === 'string' ? detail : statusMessage(response.status, response.statusText),
        response.status,
        null,
      );
    }
    const audio = await response.blob();
    return {
      audio,
      type: response.headers.get('Content-Type') || audio.type || 'audio/mpeg',
      engine: response.headers.get('X-Ruvo-Voice-Engine') || engine || 'ruvo-studio',
      voice: response.headers.get('X-Ruvo-Voice-Name') || voiceId || 'default',
    };
  }

  async function uploadChatterboxClone<T = unknown>(file: Blob): Promise<T> {
    const path = '/v1/dashboard/voice/chatterbox/clone';
    const form = new FormData();
    form.append('file', file);
    if (!env.backend.isOnline()) {
      const local = await askLocal(path, { method: 'POST', body: form }, 400);
      if (local !== env.backend.passthrough) return local as T;
    }
    const url = apiBase() + path;
    const auth = authHeaders('POST', currentToken());
    const response = await env.fetch(url, {
      method: 'POST',
      headers: auth.headers,
      credentials: auth.credentials,
      body: form,
    });
    rejectPageReply(url, response);
    const value = await readReply(response);
    if (response.ok) return value as T;
    throw replyError(response, value);
  }

  return { apiBase, authHeaders, apiFetch, previewVoice, uploadChatterboxClone };
}

export type ApiClient = ReturnType<typeof createApiClient>;
