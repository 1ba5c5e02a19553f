// Table tests for the named calls of the API service: each case makes one call through an `apiFetch` that records
// what it was asked, and checks the request path, or the request's options and JSON body.
import { expect, it } from 'vitest';
import type { ApiRequestOptions } from '../api/client';
import type { ApiFetch } from '../api/request-options';

export const D = '/v1/dashboard';
export const hostile = 'x/../../settings';
export const encoded = 'x%2F..%2F..%2Fsettings';

export interface RecordedCall {
  path: string;
  options: ApiRequestOptions;
}

/** An `apiFetch` that records every call and answers each with `reply`. */
export function recordingFetch(reply: unknown = {}) {
  const calls: RecordedCall[] = [];
  const apiFetch: ApiFetch = async <T>(path: string, options: ApiRequestOptions = {}) => {
    calls.push({ path, options });
    return reply as T;
  };
  return { apiFetch, calls };
}

export type PathCase<A> = [string, (api: A) => Promise<unknown>, string];
export type RequestCase<A> = [string, (api: A) => Promise<unknown>, Partial<ApiRequestOptions> & { json?: unknown }];

/** One test per case: the call's request path. */
export function itRequestsPaths<A>(make: (apiFetch: ApiFetch) => A, cases: PathCase<A>[]) {
  it.each<PathCase<A>>(cases)('%s', async (_name, call, path) => {
    const { apiFetch, calls } = recordingFetch();
    await call(make(apiFetch));
    expect(calls[0].path).toBe(path);
  });
}

/** One test per case: the call's request options, and its JSON body when the case names one. */
export function itSendsRequests<A>(make: (apiFetch: ApiFetch) => A, cases: RequestCase<A>[]) {
  it.each<RequestCase<A>>(cases)('%s', async (_name, call, expected) => {
    const { apiFetch, calls } = recordingFetch();
    await call(make(apiFetch));
    const { json: body, ...options } = expected;
    expect(calls[0].options).toMatchObject(options);
    if (body !== undefined) expect(JSON.parse(calls[0].options.body as string)).toEqual(body);
  });
}
