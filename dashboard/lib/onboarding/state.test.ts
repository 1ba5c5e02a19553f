import { describe, expect, it } from 'vitest';
import { memoryStorage, type KeyValueStorage } from '../page-storage';
import { isOnboardingComplete, markOnboardingComplete, ONBOARDING_FLAG_KEY, onboardingRoute } from './state';

const broken: KeyValueStorage = {
  getItem: () => {
    throw new Error('denied');
  },
  setItem: () => {
    throw new Error('denied');
  },
  removeItem: () => {},
};

describe('onboarding state', () => {
  it.each([
    [
      'a completion time sets the flag',
      async () => ({ settings: { onboarding_completed_at: '2026-01-01T00:00:00Z' } }),
      {},
      true,
      '1',
    ],
    [
      'an empty time falls back to the flag',
      async () => ({ settings: { onboarding_completed_at: '' } }),
      { [ONBOARDING_FLAG_KEY]: '1' },
      true,
      '1',
    ],
    ['a failed call falls back to the flag', async () => Promise.reject(new Error('x')), {}, false, undefined],
  ] as const)('%s', async (_name, settings, initial, done, flag) => {
    const storage = memoryStorage({ ...initial });
    expect(await isOnboardingComplete({ settings, apiFetch: async () => null, storage })).toBe(done);
    expect(storage.data.get(ONBOARDING_FLAG_KEY)).toBe(flag);
  });

  it('treats a storage error as no flag, and marks completion even when the call fails', async () => {
    expect(
      await isOnboardingComplete({ settings: async () => null, apiFetch: async () => null, storage: broken }),
    ).toBe(false);
    const storage = memoryStorage();
    const paths: unknown[] = [];
    await markOnboardingComplete({
      settings: async () => null,
      apiFetch: async (path, options) => {
        paths.push([path, options]);
        throw new Error('offline');
      },
      storage,
    });
    expect(paths).toEqual([['/v1/dashboard/onboarding/complete', { method: 'POST', requireNetwork: true }]]);
    expect(storage.data.get(ONBOARDING_FLAG_KEY)).toBe('1');
    expect([onboardingRoute(true), onboardingRoute(false)]).toEqual(['/dashboard', '/onboarding']);
  });
});
