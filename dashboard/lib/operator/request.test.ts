import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import { operatorApi } from './api';
import { createOperatorRequest, type OperatorRequestEnv } from './request';

const PASS = Symbol('pass');

function env(
  reply: Response | (() => Response),
  options: { token?: string | null; online?: boolean; local?: unknown } = {},
) {
  const sent: { url: string; init: RequestInit }[] = [];
  const { token = 'op-1', online = true, local = PASS } = options;
  const deps: OperatorRequestEnv = {
    fetch: (async (url: string, init: RequestInit) => {
      sent.push({ url, init });
      return typeof reply === 'function' ? reply() : reply;
    }) as typeof fetch,
    token: () => token,
    backend: {
      isOnline: () => online,
      handleLocalRequest: () => {
        if (local instanceof Error) throw local;
        return local;
      },
      passthrough: PASS,
    },
  };
  return { request: createOperatorRequest(deps), sent };
}

const json = (body: unknown, status = 200, statusText = 'OK') =>
  new Response(JSON.stringify(body), { status, statusText, headers: { 'Content-Type': 'application/json' } });

async function failure(promise: Promise<unknown>): Promise<ApiError> {
  try {
    await promise;
  } catch (error) {
    return error as ApiError;
  }
  throw new Error('expected a failure');
}

describe('the operator request helper', () => {
  it('sends to the same-origin prefix with the bearer token, and a JSON type only with a body', async () => {
    const { request, sent } = env(() => json({ ok: true }));
    await operatorApi(request).status();
    await operatorApi(request).runCycle([{ niche: 'hvac', city: 'Denver' }]);
    await request('/v1/x', { method: 'POST', body: 'a=1', headers: { 'content-type': 'text/plain' } });
    expect(sent.map((entry) => entry.url)).toEqual([
      '/api/v1/operator/internal-os/status',
      '/api/v1/operator/internal-os/run-cycle',
      '/api/v1/x',
    ]);
    expect(sent[0].init.headers).toEqual({ Authorization: 'Bearer op-1' });
    expect(sent[1].init.headers).toEqual({ Authorization: 'Bearer op-1', 'Content-Type': 'application/json' });
    expect(JSON.parse(sent[1].init.body as string)).toEqual({ research_targets: [{ niche: 'hvac', city: 'Denver' }] });
    expect(sent[2].init.headers).toEqual({ 'content-type': 'text/plain', Authorization: 'Bearer op-1' });
  });

  it('keeps a reply that is no JSON as text', async () => {
    const { request } = env(new Response('plain words', { status: 200 }));
    expect(await request('/v1/x')).toBe('plain words');
  });

  it.each([
    [json({ detail: 'Invalid operator token' }, 401, 'Unauthorized'), 'Invalid operator token', 401],
    [new Response('', { status: 502, statusText: 'Bad Gateway' }), '502 Bad Gateway', 502],
    [json({ error: 'x' }, 500, 'Internal Server Error'), '500 Internal Server Error', 500],
  ])('fails a refused reply with its message', async (reply, message, status) => {
    const error = await failure(env(reply).request('/v1/x'));
    expect(error).toBeInstanceOf(ApiError);
    expect([error.message, error.status]).toEqual([message, status]);
  });

  it('sends nothing without a token', async () => {
    const { request, sent } = env(json({}), { token: null });
    const error = await failure(request('/v1/x'));
    expect([error.message, error.status]).toEqual(['operator token required', 403]);
    expect(sent).toEqual([]);
  });

  it('fails a web page served in the service’s place', async () => {
    const page = new Response('<!doctype html><html></html>', { headers: { 'Content-Type': 'text/html' } });
    const error = await failure(env(page).request('/v1/x'));
    expect(error.message).toMatch(/^The API service is not reachable here/);
  });

  it('asks the offline back end first while offline', async () => {
    const answered = env(json({}), { online: false, local: { status: 'idle' } });
    expect(await answered.request('/v1/x')).toEqual({ status: 'idle' });
    expect(answered.sent).toEqual([]);
    const passed = env(json({ from: 'network' }), { online: false });
    expect(await passed.request('/v1/x')).toEqual({ from: 'network' });
    const refused = await failure(env(json({}), { online: false, local: new Error('nope') }).request('/v1/x'));
    expect([refused.message, refused.status]).toEqual(['nope', 404]);
  });
});
