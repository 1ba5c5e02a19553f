import fs from 'node:fs';
import path from 'node:path';
import { describe, expect, it } from 'vitest';
import { assetKey, contentType, percentDecode, resolveAsset } from './resolve';

// The cases the shell's own serving is tested with.
const TABLE = JSON.parse(
  fs.readFileSync(path.join(__dirname, '../../../tests/assets/request_resolution.json'), 'utf8'),
) as { export: string[]; cases: [string, string][] };
const EXPORT = new Set(TABLE.export);
const has = (key: string) => EXPORT.has(key);

describe('resolving a request like the shell', () => {
  it.each(TABLE.cases)('%j serves %s', (requestPath, key) => {
    expect(resolveAsset(requestPath, has).key).toBe(key);
  });

  it('records each miss before the key it found', () => {
    expect(resolveAsset('/login', has).misses).toEqual(['/login', '/login.html']);
    expect(resolveAsset('/nope', has).misses).toEqual(['/nope', '/nope.html', '/nope/index.html']);
    expect(resolveAsset('/reset/t/index.txt', (key) => key === '/reset/__placeholder/index.txt').misses).toEqual([
      '/reset/t/index.txt',
      '/reset/t/index.txt.html',
      '/reset/t/index.txt/index.html',
      '/reset/t/_/index.html',
      '/reset/t/__placeholder/index.html',
      '/reset/_/index.txt',
    ]);
  });

  it.each([
    ['/a%20b', '/a b'],
    ['/caf%C3%A9', '/café'],
    ['/bad%FFbyte', '/bad\uFFFDbyte'],
    ['/half%E2%82', '/half\uFFFD'],
    ['/100%', '/100%'],
    ['/%zz', '/%zz'],
    ['/ünï', '/ünï'],
  ])('percent-decodes %j as %j', (raw, decoded) => {
    expect(percentDecode(raw)).toBe(decoded);
  });

  it('removes the trailing slash and empty segments', () => {
    expect(assetKey('/dashboard//')).toBe('/dashboard');
  });

  it.each([
    ['/index.html', 'text/html'],
    ['/_next/static/chunks/app.js', 'text/javascript'],
    ['/guides/review-widget/wix.vtt', 'text/vtt'],
    ['/audio/ruvo-studio/l1-ruvo.mp3', 'audio/mpeg'],
    ['/manifest.json', 'application/json'],
    ['/icon.svg', 'image/svg+xml'],
    ['/x.woff2', 'font/woff2'],
    ['/BUILD', 'application/octet-stream'],
  ])('types %s as %s', (key, type) => {
    expect(contentType(key)).toBe(type);
  });
});
