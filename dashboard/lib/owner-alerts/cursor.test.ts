import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import { cursorKey, readCursor, writeCursor } from './cursor';

const throwing = {
  getItem: () => {
    throw new Error('blocked');
  },
  setItem: () => {
    throw new Error('blocked');
  },
  removeItem: () => {},
};

describe('the alert cursor store', () => {
  it.each<[string, string | undefined, string | null, number]>([
    ['a stored cursor', '42', 'u1', 42],
    ['"abc"', 'abc', 'u1', 0],
    ['"-5"', '-5', 'u1', 0],
    ['"0"', '0', 'u1', 0],
    ['"3.5"', '3.5', 'u1', 0],
    ['nothing stored', undefined, 'u1', 0],
    ['no user', '42', null, 0],
  ])('reads %s as %i', (_name, stored, user, expected) => {
    const storage = memoryStorage(stored === undefined ? {} : { [cursorKey('u1')]: stored });
    expect(readCursor(storage, user)).toBe(expected);
  });

  it.each<[string, string | null, number, string | undefined]>([
    ['a cursor', 'u1', 7, '7'],
    ['no user', null, 7, undefined],
    ['a cursor of 0', 'u1', 0, undefined],
    ['a negative cursor', 'u1', -3, undefined],
  ])('writes %s', (_name, user, cursor, expected) => {
    const storage = memoryStorage();
    writeCursor(storage, user, cursor);
    expect(storage.data.get(cursorKey('u1'))).toBe(expected);
  });

  it('ignores storage errors', () => {
    expect(readCursor(throwing, 'u1')).toBe(0);
    expect(() => writeCursor(throwing, 'u1', 5)).not.toThrow();
  });
});
