import { describe, expect, it } from 'vitest';
import { FORCE_OFFLINE_KEY, isOnlineWith } from './local-backend';
import { memoryStorage } from './page-storage';

describe('isOnline', () => {
  const broken = { getItem: () => { throw new Error('denied'); }, setItem: () => {}, removeItem: () => {} };
  it.each<[string, string, Parameters<typeof isOnlineWith>[1], boolean]>([
    ['an https base', 'https://api.ruvo.ai', memoryStorage(), true],
    ['an http base', 'http://127.0.0.1:47821', null, true],
    ['no base', '', memoryStorage(), false],
    ['a relative base', '/api', memoryStorage(), false],
    ['the offline switch', 'https://api.ruvo.ai', memoryStorage({ [FORCE_OFFLINE_KEY]: '1' }), false],
    ['another value of the switch', 'https://api.ruvo.ai', memoryStorage({ [FORCE_OFFLINE_KEY]: 'true' }), true],
    ['a storage error counts as not set', 'https://api.ruvo.ai', broken, true],
  ])('%s', (_name, base, storage, online) => {
    expect(isOnlineWith(base, storage)).toBe(online);
  });
});
