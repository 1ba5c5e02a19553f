import { describe, expect, it } from 'vitest';
import { LocalRefusal } from './refusal';
import { PASSTHROUGH } from './routing';
import { call, load, makeWorld, TEST_ACCOUNT } from './testing';

const LOGIN = '/v1/dashboard/auth/login';

function refusalOf(run: () => unknown): LocalRefusal {
  try {
    run();
  } catch (error) {
    if (error instanceof LocalRefusal) return error;
    throw error;
  }
  throw new Error('expected a refusal');
}

describe('offline sign-in', () => {
  it.each([
    ['the e-mail name', { email: 'owner@example.com', password: 'secret-pass' }, true, true],
    ['the short name as username', { username: ' demo ', password: 'secret-pass' }, true, true],
    ['another case, compared without case', { email: 'OWNER@Example.com', password: 'secret-pass' }, true, true],
    ['another case, compared exactly', { email: 'OWNER@Example.com', password: 'secret-pass' }, false, false],
    ['a wrong password', { email: 'owner@example.com', password: 'Secret-pass' }, true, false],
    ['an unknown name', { email: 'someone@example.com', password: 'secret-pass' }, true, false],
    ['no password', { email: 'owner@example.com' }, true, false],
    ['no body', undefined, true, false],
  ])('with %s', (_name, body, caseInsensitive, accepted) => {
    const backend = load(makeWorld({ offline_account: { ...TEST_ACCOUNT, case_insensitive: caseInsensitive } }));
    if (accepted) {
      expect(call(backend, 'POST', LOGIN, body).token).toBe('offline-token');
    } else {
      const refusal = refusalOf(() => call(backend, 'POST', LOGIN, body));
      expect([refusal.message, refusal.status, refusal.payload]).toEqual([
        'Wrong username or password.',
        404,
        { detail: 'Wrong username or password.' },
      ]);
    }
  });

  it.each([
    ['no offline account', null],
    ['an account without a password', { ...TEST_ACCOUNT, password: '' }],
  ])('refuses everyone with %s', (_name, account) => {
    const backend = load(makeWorld({ offline_account: account }));
    expect(() => call(backend, 'POST', LOGIN, { email: 'owner@example.com', password: '' })).toThrow(
      'Wrong username or password.',
    );
  });

  it('hands out the token for 14 days with the owner record', () => {
    const world = makeWorld();
    const backend = load(world);
    const reply = call(backend, 'POST', LOGIN, { username: 'Demo', password: 'secret-pass' });
    const doc = backend.context.documents.loadDocument();
    expect(Date.parse(reply.expires_at) - world.clock.now()).toBe(14 * 24 * 3_600_000);
    expect(reply.user).toEqual({
      id: doc.client_id,
      email: 'owner@example.com',
      role: 'owner',
      client_id: doc.client_id,
      created_at: doc.generated_at,
      business_name: 'Your Business',
      username: 'Demo',
      mfa_enabled: false,
    });
  });

  it('names the business from the settings, else the identity, else the sample name', () => {
    const world = makeWorld();
    const backend = load(world);
    backend.context.documents.patchDocument('settings', { business_name: '  ' });
    const login = () =>
      call(backend, 'POST', LOGIN, { email: 'owner@example.com', password: 'secret-pass' }).user.business_name;
    expect(login()).toBe('Sample Plumbing');
    world.storage.setItem('ruvo-identity', JSON.stringify({ businessName: 'From Identity' }));
    expect(login()).toBe('From Identity');
    call(backend, 'PATCH', '/v1/dashboard/settings', { business_name: 'From Settings' });
    expect(login()).toBe('From Settings');
  });

  it('describes the signed-in owner from the identity', () => {
    const world = makeWorld();
    world.storage.setItem(
      'ruvo-identity',
      JSON.stringify({ username: ' ana ', email: 'ana@acme.test', businessName: 'Acme' }),
    );
    const me = call(load(world), 'GET', '/v1/dashboard/me');
    expect(me).toMatchObject({ email: 'ana@acme.test', username: 'ana', role: 'owner', business_name: 'Acme' });
    expect(call(load(makeWorld()), 'GET', '/v1/dashboard/me')).toMatchObject({ email: '', username: null });
  });
});

describe('single sign-on discovery', () => {
  const DISCOVER = '/v1/dashboard/auth/sso/discover';
  it.each([
    ['without an API service: no single sign-on', '', { sso: false }],
    ['with an API service: the service answers', 'https://api.example.com', PASSTHROUGH],
  ])('%s', (_name, apiBase, reply) => {
    const backend = load(makeWorld({ api_base: apiBase }));
    expect(call(backend, 'POST', DISCOVER, { email: 'owner@example.com' })).toEqual(reply);
  });
});
