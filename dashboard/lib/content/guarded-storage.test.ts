import { describe, expect, it } from 'vitest';
import { memoryStorage, type KeyValueStorage } from '../page-storage';
import { messageOr } from './error-text';
import { guardedStorage } from './guarded-storage';

const broken: KeyValueStorage = {
  getItem: () => {
    throw new Error('blocked');
  },
  setItem: () => {
    throw new Error('quota');
  },
  removeItem: () => {
    throw new Error('blocked');
  },
};

describe('guardedStorage', () => {
  it('reads, writes and deletes', () => {
    const store = guardedStorage(memoryStorage());
    store.set('k', 'v');
    expect([store.get('k'), store.has('k')]).toEqual(['v', true]);
    store.delete('k');
    expect([store.get('k'), store.has('k')]).toEqual([null, false]);
  });

  it.each([
    ['a throwing storage', broken],
    ['no storage', null],
  ])('swallows the errors of %s', (_name, storage) => {
    const store = guardedStorage(storage);
    expect(() => {
      store.set('k', 'v');
      store.delete('k');
    }).not.toThrow();
    expect([store.get('k'), store.has('k')]).toEqual([null, false]);
  });
});

describe('messageOr', () => {
  it.each([
    [new Error('Service says no'), 'Service says no'],
    [new Error('  '), 'Fallback'],
    ['text', 'Fallback'],
  ])('%j', (error, text) => {
    expect(messageOr(error, 'Fallback')).toBe(text);
  });
});
