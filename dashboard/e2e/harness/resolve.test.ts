import { describe, expect, it } from 'vitest';
import { assetKey, contentType, percentDecode, resolveAsset } from './resolve';

const EXPORT = new Set([
  '/index.html',
  '/404.html',
  '/login/index.html',
  '/dashboard/index.html',
  '/dashboard/settings/index.html',
  '/dashboard/settings/index.txt',
  '/reset/__placeholder/index.html',
  '/reset/__placeholder/index.txt',
  '/invite/__placeholder/index.html',
  '/ref/_/index.html',
  '/_next/static/chunks/app.js',
]);
const has = (key: string) => EXPORT.has(key);

describe('resolving a request like the shell', () => {
  it.each([
    ['/', '/index.html'],
    ['', '/index.html'],
    ['/dashboard/settings', '/dashboard/settings/index.html'],
    ['/dashboard/settings/', '/dashboard/settings/index.html'],
    ['/login', '/login/index.html'],
    ['/404', '/404.html'],
    ['/dashboard/settings/index.txt?_rsc=abc', '/dashboard/settings/index.txt'],
    ['/dashboard/settings/#part', '/dashboard/settings/index.html'],
    ['/_next/static/chunks/missing.js', '/index.html'],
    ['/%64ashboard/index.html', '/dashboard/index.html'],
    ['/dashboard/../login', '/index.html'],
    ['/dashboard/./settings', '/index.html'],
  ])('%j serves %s', (path, key) => {
    expect(resolveAsset(path, has, false).key).toBe(key);
  });

  it('maps token and referral paths to their placeholder documents only on a web host', () => {
    expect(resolveAsset('/reset/abc123', has).key).toBe('/reset/__placeholder/index.html');
    expect(resolveAsset('/reset/abc123/index.txt?_rsc=1', has).key).toBe('/reset/__placeholder/index.txt');
    expect(resolveAsset('/invite/t%2Fk/', has).key).toBe('/invite/__placeholder/index.html');
    expect(resolveAsset('/ref/bright-pipes/', has).key).toBe('/ref/_/index.html');
    expect(resolveAsset('/reset/abc123', has, false).key).toBe('/index.html');
  });

  it('records each miss before the key it found', () => {
    expect(resolveAsset('/login', has).misses).toEqual(['/login', '/login.html']);
    expect(resolveAsset('/nope', has).misses).toEqual(['/nope', '/nope.html', '/nope/index.html']);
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

  it('removes one trailing slash only', () => {
    expect(assetKey('/dashboard//')).toBe('/dashboard/');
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
