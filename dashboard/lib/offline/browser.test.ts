import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { deployment } from '../deployment';
import { FakeStorage } from './testing';

// The page wiring over stand-ins for the page's globals; each test is a fresh page load.
async function page() {
  vi.resetModules();
  return import('./browser');
}

describe('the offline back end bound to the page', () => {
  beforeEach(() => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'info').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it('signs in with the offline account of the deployment settings and keeps the workspace in local storage', async () => {
    const storage = new FakeStorage();
    vi.stubGlobal('localStorage', storage);
    const { handleLocalRequest } = await page();
    const account = deployment.offline_account;
    const reply = (await handleLocalRequest('/v1/dashboard/auth/login', {
      method: 'POST',
      body: JSON.stringify({ email: account.usernames[0], password: account.password }),
    })) as { token: string; user: { client_id: string } };
    expect(reply.token).toBe(account.token);
    expect(storage.json('ruvo-local-bff').client_id).toBe(reply.user.client_id);
    await expect(
      handleLocalRequest('/v1/dashboard/auth/login', {
        method: 'POST',
        body: JSON.stringify({ email: account.usernames[0], password: 'wrong' }),
      }),
    ).rejects.toThrow('Wrong username or password.');
  });

  it('follows the offline switch when the build has a service address', async () => {
    const storage = new FakeStorage();
    vi.stubGlobal('localStorage', storage);
    const { isOnline } = await page();
    const absolute = /^https?:\/\//.test(deployment.api_base);
    expect(isOnline()).toBe(absolute);
    storage.setItem('ruvo-force-offline', '1');
    expect(isOnline()).toBe(false);
  });

  it('answers from memory, with a warning, where local storage cannot be reached', async () => {
    vi.stubGlobal('localStorage', undefined);
    const { handleLocalRequest, PASSTHROUGH, resetLocalData } = await page();
    const settings = (await handleLocalRequest('/v1/dashboard/settings')) as { client: { id: string } };
    expect(settings.client.id).toMatch(/^local-[0-9a-f]{8}$/);
    expect(console.warn).toHaveBeenCalledWith(
      '[local-bff] Failed to load snapshot — reseeding.',
      expect.any(TypeError),
    );
    expect(await handleLocalRequest('/v1/dashboard/help')).toBe(PASSTHROUGH);
    await expect(resetLocalData()).resolves.toBeUndefined();
  });
});

describe('the route groups the page is given', () => {
  beforeEach(() => {
    vi.spyOn(console, 'info').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.restoreAllMocks();
  });

  it.each([
    ['GET', '/v1/dashboard/conversations', 'conversations'],
    ['GET', '/v1/dashboard/tickets', 'enabled'],
    ['GET', '/v1/dashboard/voice/rules', 'rules'],
    ['GET', '/v1/dashboard/staff', 'members'],
    ['GET', '/v1/dashboard/billing', 'line_items'],
    ['GET', '/v1/dashboard/referrals', 'link'],
    ['GET', '/v1/dashboard/byo-number', 'ruvo_number'],
  ])('answer %s %s from the page’s storage', async (method, path, key) => {
    vi.stubGlobal('localStorage', new FakeStorage());
    const { handleLocalRequest } = await page();
    expect(await handleLocalRequest(path, { method })).toHaveProperty(key);
  });

  it('refuse a campaign write and leave a look-alike path to the network', async () => {
    vi.stubGlobal('localStorage', new FakeStorage());
    const { handleLocalRequest, PASSTHROUGH } = await page();
    await expect(handleLocalRequest('/v1/dashboard/campaigns', { method: 'POST', body: '{}' })).rejects.toThrow(
      expect.objectContaining({ status: 404, payload: { detail: expect.stringContaining('live brain') } }),
    );
    expect(await handleLocalRequest('/v1/dashboard/campaignsX')).toBe(PASSTHROUGH);
  });
});
