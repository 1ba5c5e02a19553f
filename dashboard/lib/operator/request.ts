// The operator console's own request helper: the same-origin "/api" prefix with the operator's bearer token. It
// does not use the owner's sign-in; offline, the offline back end is asked first, as for every other request.
import { PAGE_INSTEAD_OF_DATA, type LocalBackendPort } from '../api/client';
import { ApiError } from '../api/errors';

export interface OperatorRequestEnv {
  fetch: typeof fetch;
  token(): string | null;
  backend: Pick<LocalBackendPort, 'isOnline' | 'handleLocalRequest' | 'passthrough'>;
}

export interface OperatorRequestInit {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
}

export const OPERATOR_PREFIX = '/api';
export const TOKEN_REQUIRED = 'operator token required';

const parse = (text: string): unknown => {
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
};

function replyMessage(reply: unknown, status: number, statusText: string): string {
  if (typeof reply === 'object' && reply !== null && 'detail' in reply) {
    const detail = (reply as { detail: unknown }).detail;
    if (typeof detail === 'string') return detail;
    if (detail !== undefined && detail !== null) return JSON.stringify(detail);
  }
  return `${status} ${statusText}`;
}

export type OperatorRequest = <T = unknown>(path: string, init?: OperatorRequestInit) => Promise<T>;

export function createOperatorRequest(env: OperatorRequestEnv): OperatorRequest {
  return async function operatorRequest<T>(path: string, init: OperatorRequestInit = {}): Promise<T> {
    const token = env.token();
    if (!token) throw new ApiError(TOKEN_REQUIRED, 403, null);
    if (!env.backend.isOnline()) {
      let local: unknown;
      try {
        local = await env.backend.handleLocalRequest(path, { method: init.method, body: init.body });
      } catch (error) {
        const message = error instanceof Error ? error.message : String(error);
        throw new ApiError(message, 404, { detail: message });
      }
      if (local !== env.backend.passthrough) return local as T;
    }
    const headers: Record<string, string> = { ...init.headers, Authorization: `Bearer ${token}` };
    const named = Object.keys(headers).some((name) => name.toLowerCase() === 'content-type');
    if (init.body !== undefined && !named) headers['Content-Type'] = 'application/json';
    const response = await env.fetch(`${OPERATOR_PREFIX}${path}`, { method: init.method, headers, body: init.body });
    // Where nothing forwards the prefix, the page host answers with a web page: that is no reply of the service.
    if (response.ok && (response.headers.get('content-type') ?? '').toLowerCase().startsWith('text/html')) {
      throw new ApiError(PAGE_INSTEAD_OF_DATA, 502, null);
    }
    const reply = parse(await response.text());
    if (!response.ok) {
      throw new ApiError(replyMessage(reply, response.status, response.statusText), response.status, reply);
    }
    return reply as T;
  };
}
