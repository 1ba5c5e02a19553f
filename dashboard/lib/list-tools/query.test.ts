import { describe, expect, it } from 'vitest';
import { listQuery } from './query';

describe('list query', () => {
  it.each([
    [{}, ''],
    [{ q: null, bucket: undefined, scope: '' }, ''],
    [{ q: 'plumb', bucket: 'all', limit: 50, offset: 0 }, '?q=plumb&bucket=all&limit=50&offset=0'],
    [{ offset: 100, q: 'x' }, '?offset=100&q=x'],
    [{ active_only: true, archived: false }, '?active_only=true&archived=false'],
    [{ q: 'a b' }, '?q=a%20b'],
    [{ q: 'a&b=c', 'we ird': '+' }, '?q=a%26b%3Dc&we%20ird=%2B'],
    [{ q: '', bucket: 'sms' }, '?bucket=sms'],
  ])('%j reads %j', (params, text) => expect(listQuery(params)).toBe(text));
});
