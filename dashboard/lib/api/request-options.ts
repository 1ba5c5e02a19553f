// The shapes of request the named calls of the API service are written with, over the client's `apiFetch`.
import type { ApiRequestOptions } from './client';

/** The client's `apiFetch`, as every area's calls take it. */
export type ApiFetch = <T = unknown>(path: string, options?: ApiRequestOptions) => Promise<T>;

/** A JSON object body. */
export type Json = Record<string, unknown>;

export const post = (body?: unknown, extra: ApiRequestOptions = {}): ApiRequestOptions => ({
  method: 'POST',
  ...(body === undefined ? {} : { body: JSON.stringify(body) }),
  ...extra,
});

export const withBody = (method: string, body: unknown, extra: ApiRequestOptions = {}): ApiRequestOptions => ({
  method,
  body: JSON.stringify(body),
  ...extra,
});

export const del: ApiRequestOptions = { method: 'DELETE' };
