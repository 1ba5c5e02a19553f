import { describe, expect, it } from 'vitest';
import { createApiClient } from '../api/client';
import { itSendsRequests } from '../testing/api-calls';
import { fakePage } from '../testing/fake-page';
import { authApi } from './api';

describe('request bodies and options', () => {
  itSendsRequests(authApi, [
    [
      'login',
      (api) => api.login('a@b.c', 'pw'),
      { method: 'POST', json: { email: 'a@b.c', password: 'pw' }, unauthenticated: true, requireNetwork: true },
    ],
    [
      'completeMfaLogin',
      (api) => api.completeMfaLogin('m', '123456'),
      { json: { mfa_token: 'm', code: '123456' }, unauthenticated: true, requireNetwork: true },
    ],
    ['discoverSso', (api) => api.discoverSso('a@b.c'), { unauthenticated: true, requireNetwork: true }],
    [
      'completeSso',
      (api) => api.completeSso('t'),
      { json: { ticket: 't' }, unauthenticated: true, requireNetwork: true },
    ],
    ['enrollMfa signed in', (api) => api.enrollMfa(), { method: 'POST', json: {} }],
    [
      'confirmMfa while signing in',
      (api) => api.confirmMfa('1', 'm'),
      { json: { code: '1', mfa_token: 'm' }, unauthenticated: true },
    ],
    ['logout', (api) => api.logout(), { method: 'POST', ignoreUnauthorized: true }],
    [
      'refreshSession when asked',
      (api) => api.refreshSession({ ignoreUnauthorized: true }),
      { ignoreUnauthorized: true },
    ],
  ]);

  it('a real account never lands in the offline sign-in when the network is down', async () => {
    const page = fakePage({ localAnswer: { token: 'offline-demo' }, replies: [new TypeError('Failed to fetch')] });
    const api = authApi(createApiClient(page.env).apiFetch);
    await expect(api.login('owner@shop.test', 'secret')).rejects.toThrow('Failed to fetch');
    expect(page.local).toEqual([]);
  });
});
