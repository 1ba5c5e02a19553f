// A page for the API client's tests: a scripted fetch, a recording location, an offline back end and a session
// whose behaviour each test chooses.
import type { ShellInvoke } from '../desktop/shell-bridge';
import type { ApiClientEnv } from '../api/client';

export const PASS = Symbol('local-bff-passthrough');

export interface SentRequest {
  url: string;
  init: RequestInit;
  headers: Record<string, string>;
}

export type Reply = Response | Error | ((request: SentRequest) => Response | Promise<Response>);

export interface FakePage {
  env: ApiClientEnv;
  sent: SentRequest[];
  local: { url: string; options: { method?: string; body?: unknown } }[];
  replaced: string[];
  invoked: { cmd: string; args?: Record<string, unknown> }[];
  cleared: { count: number };
}

export interface FakePageOptions {
  online?: boolean;
  shell?: boolean;
  apiBase?: string;
  token?: string | null;
  cookies?: string;
  path?: string;
  replies?: Reply[];
  /** The offline back end's answer (PASS passes through); a function may throw a refusal. */
  localAnswer?: unknown | (() => unknown);
  /** Overrides the shell's invoke (default: resolves null). */
  invoke?: ShellInvoke | null;
}

export const json = (value: unknown, status = 200, headers: Record<string, string> = {}) =>
  new Response(JSON.stringify(value), { status, headers: { 'Content-Type': 'application/json', ...headers } });

export const text = (body: string, status = 200, statusText = '', headers: Record<string, string> = {}) =>
  new Response(body === '' ? null : body, { status, statusText, headers });

export function fakePage(options: FakePageOptions = {}): FakePage {
  const sent: SentRequest[] = [];
  const local: FakePage['local'] = [];
  const replaced: string[] = [];
  const invoked: FakePage['invoked'] = [];
  const cleared = { count: 0 };
  const replies = [...(options.replies ?? [])];
  let token = options.token ?? null;
  const invoke: ShellInvoke | null =
    options.invoke === undefined
      ? ((async (cmd: string, args?: Record<string, unknown>) => {
          invoked.push({ cmd, args });
          return null;
        }) as ShellInvoke)
      : options.invoke;

  const env: ApiClientEnv = {
    apiBaseSetting: options.apiBase ?? 'https://api.example.test/',
    async fetch(input, init = {}) {
      const headers: Record<string, string> = {};
      new Headers(init.headers).forEach((value, name) => (headers[name] = value));
      const request = { url: String(input), init, headers };
      sent.push(request);
      const signal = init.signal;
      if (signal?.aborted) throw new DOMException('The operation was aborted.', 'AbortError');
      const reply = replies.length > 1 ? replies.shift()! : replies[0];
      if (reply === undefined) throw new Error(`no reply scripted for ${request.url}`);
      if (reply instanceof Error) throw reply;
      return typeof reply === 'function' ? reply(request) : reply.clone();
    },
    isShell: () => options.shell ?? false,
    shellInvoke: () => invoke,
    cookies: () => options.cookies ?? '',
    location: { pathname: () => options.path ?? '/dashboard', replace: (url) => void replaced.push(url) },
    backend: {
      isOnline: () => options.online ?? true,
      handleLocalRequest(url, requestOptions) {
        local.push({ url, options: requestOptions });
        const answer = options.localAnswer === undefined ? PASS : options.localAnswer;
        return typeof answer === 'function' ? (answer as () => unknown)() : answer;
      },
      passthrough: PASS,
    },
    session: () => ({
      token: () => token,
      clear: () => {
        cleared.count += 1;
        token = null;
      },
    }),
  };
  return { env, sent, local, replaced, invoked, cleared };
}
