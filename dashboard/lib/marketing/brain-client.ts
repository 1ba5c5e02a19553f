// The marketing service's client: beside the main API client, it always addresses the absolute API base (also in a
// plain browser), sends the signed-in user's bearer token when there is one, never signs out on 401 and never falls
// back to the offline back end. Offline, a built-in mock answers the few reads and runs the outreach screens need.
import { readReply } from '../api/client';
import { isAbsoluteHttpUrl } from '../offline/env';
import { FORCE_OFFLINE_KEY } from '../offline/storage-keys';
import { readStored, type KeyValueStorage } from '../page-storage';
import { BrainError } from './brain-error';
import { brainMockReply } from './brain-mock';

export interface BrainClientEnv {
  /** The API base build setting (may be empty or relative). */
  apiBaseSetting: string;
  /** The maker's API address, used when the setting is not absolute. */
  defaultApiBase: string;
  fetch: typeof fetch;
  /** The page's local storage, or null where there is none. */
  storage(): KeyValueStorage | null;
  /** The signed-in user's token, or null. */
  token(): string | null;
  /** The signed-in user's client id, or null. */
  clientId(): string | null;
  /** Milliseconds since the epoch. */
  now(): number;
}

export interface BrainConfig {
  baseUrl: string;
}

export interface BrainFetchOptions extends RequestInit {
  /** Sent instead of the stored token; an empty text sends none. */
  tokenOverride?: string;
}

export interface DiscoverLeadsRequest {
  niche: string;
  city: string;
  limit?: number;
  source?: string;
  persist?: boolean;
}

export const LOCAL_TENANT = 'local-tenant';

const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

function replyMessage(response: Response, value: unknown): string {
  if (typeof value === 'object' && value !== null && !Array.isArray(value) && 'detail' in value) {
    const detail = (value as { detail: unknown }).detail;
    return typeof detail === 'string' ? detail : JSON.stringify(detail);
  }
  return `${response.status} ${response.statusText}`;
}

export function createBrainClient(env: BrainClientEnv) {
  const config: BrainConfig = {
    baseUrl: isAbsoluteHttpUrl(env.apiBaseSetting) ? env.apiBaseSetting.trim().replace(/\/$/, '') : env.defaultApiBase,
  };

  /** The mock answers when no service address is built in, or when the page is forced offline. */
  function mockOn(): boolean {
    return !isAbsoluteHttpUrl(env.apiBaseSetting) || readStored(env.storage(), FORCE_OFFLINE_KEY) === '1';
  }

  /** Sends one request to the service and reads its reply; failures become BrainError. */
  async function send<T>(path: string, init: RequestInit, headers: Headers, token: string | null): Promise<T> {
    if (token) headers.set('Authorization', `Bearer ${token}`);
    let response: Response;
    try {
      response = await env.fetch(`${config.baseUrl}${path}`, { ...init, headers });
    } catch (error) {
      throw new BrainError(`Brain unreachable: ${errorText(error)}`, 0, null);
    }
    const value = await readReply(response);
    if (!response.ok) throw new BrainError(replyMessage(response, value), response.status, value);
    return value as T;
  }

  async function brainFetch<T = unknown>(path: string, options: BrainFetchOptions = {}): Promise<T> {
    if (!path.startsWith('/')) throw new BrainError("brainFetch path must start with '/'", 0, { path });
    const { tokenOverride, ...init } = options;
    if (mockOn()) {
      const reply = brainMockReply(init.method ?? 'GET', path, {
        tenantId: env.clientId() || LOCAL_TENANT,
        now: new Date(env.now()).toISOString(),
      });
      if (reply !== undefined) return reply as T;
    }
    const headers = new Headers(init.headers);
    const hasBody = init.body !== undefined && init.body !== null;
    if (hasBody && !headers.has('Content-Type')) headers.set('Content-Type', 'application/json');
    return send<T>(path, init, headers, tokenOverride ?? env.token());
  }

  const json = (method: string, body: unknown): RequestInit => ({ method, body: JSON.stringify(body) });

  const brainApi = {
    outreachSnapshot: <T = unknown>() => brainFetch<T>('/v1/marketing/outreach/snapshot'),
    marketingSnapshot: <T = unknown>() => brainFetch<T>('/v1/marketing/snapshot'),
    outreachRun: <T = unknown>() => brainFetch<T>('/v1/marketing/outreach/run', json('POST', {})),
    leadsList: <T = unknown>() => brainFetch<T>('/v1/marketing/leads'),
    discoverLeads: <T = unknown>({ niche, city, limit = 25, source = 'maps', persist = true }: DiscoverLeadsRequest) =>
      brainFetch<T>('/v1/marketing/leads/discover', json('POST', { niche, city, limit, source, persist })),
    /** A multipart upload: never mocked, and the platform writes its content type (with the boundary). */
    importLeadsCsv: <T = unknown>(file: Blob, defaultNiche?: string) => {
      const body = new FormData();
      body.append('file', file);
      const niche = encodeURIComponent(defaultNiche || 'general');
      return send<T>(
        `/v1/marketing/leads/import?default_niche=${niche}`,
        { method: 'POST', body },
        new Headers(),
        env.token(),
      );
    },
  };

  return { getBrainConfig: (): BrainConfig => ({ ...config }), brainFetch, brainApi };
}
