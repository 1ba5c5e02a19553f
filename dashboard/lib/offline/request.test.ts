import { describe, expect, it } from 'vitest';
import { parseQuery, readRequest } from './request';

describe('reading a request', () => {
  it.each([
    ['q=a%20b&x', { q: 'a b', x: '' }],
    ['q=a+b', { q: 'a+b' }],
    ['q=1&q=2&q=3', { q: '3' }],
    ['q=50%', { q: '50%' }],
    ['q=%E2%82%AC%zz%E2', { q: '€%zz%E2' }],
    ['&&=lost&name=', { name: '' }],
    ['na%6De=v%3Dw', { name: 'v=w' }],
    ['constructor=1', { constructor: '1' }],
  ])('decodes the query %j', (text, expected) => {
    expect({ ...parseQuery(text) }).toEqual(expected);
  });

  it('reaches the same path from an absolute address with the /api prefix and from the bare path', () => {
    const paths = [
      'https://api.example.com/api/v1/dashboard/me?x=1',
      'http://localhost:8080/v1/dashboard/me',
      '/api/v1/dashboard/me',
      '/v1/dashboard/me',
    ].map((url) => readRequest(url).path);
    expect(new Set(paths)).toEqual(new Set(['/v1/dashboard/me']));
  });

  it('upper-cases the method, defaulting to GET', () => {
    expect(readRequest('/v1/x', { method: 'patch' }).method).toBe('PATCH');
    expect(readRequest('/v1/x').method).toBe('GET');
  });

  it.each([
    [undefined, null],
    ['{"a":[1,2]}', { a: [1, 2] }],
    ['not json', 'not json'],
  ])('reads the body %j', (body, expected) => {
    expect(readRequest('/v1/x', { method: 'POST', body }).body).toEqual(expected);
  });

  it('lists a multipart form in order, describing a file and keeping the file itself', () => {
    const file = new File([new Uint8Array(20)], 'clip.wav', { type: 'audio/wav', lastModified: 1234 });
    const form = new FormData();
    form.append('note', 'hello');
    form.append('file', file);
    const body = readRequest('/v1/x', { method: 'POST', body: form }).body as any[];
    expect(body[0]).toEqual({ name: 'note', value: 'hello' });
    expect(body[1].name).toBe('file');
    expect(body[1].value).toMatchObject({
      kind: 'file',
      name: 'clip.wav',
      size: 20,
      type: 'audio/wav',
      lastModified: 1234,
    });
    expect(body[1].value.file).toBeInstanceOf(File);
  });
});
