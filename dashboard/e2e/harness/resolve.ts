// How the desktop shell answers a request for a file of the export, so that tests resolve routes as the shell
// does: query and fragment dropped, one trailing slash removed, percent-decoding (invalid UTF-8 becomes U+FFFD),
// then the key, key + ".html", key + "/index.html", the document exported for a placeholder segment in place of a
// value, and finally "/index.html". The cases in tests/assets/request_resolution.json hold for both.

/** Percent-decodes a path; a "%" without two hex digits stays as it is, invalid UTF-8 becomes U+FFFD. */
export function percentDecode(path: string): string {
  const bytes: number[] = [];
  const encoder = new TextEncoder();
  for (let i = 0; i < path.length;) {
    if (path[i] === '%' && /^[0-9a-fA-F]{2}$/.test(path.slice(i + 1, i + 3))) {
      bytes.push(parseInt(path.slice(i + 1, i + 3), 16));
      i += 3;
      continue;
    }
    const code = path.codePointAt(i) ?? 0;
    const char = String.fromCodePoint(code);
    bytes.push(...encoder.encode(char));
    i += char.length;
  }
  return new TextDecoder('utf-8', { fatal: false }).decode(new Uint8Array(bytes));
}

/** The non-empty segments of a request path as sent (query and fragment dropped). */
function rawSegments(requestPath: string): string[] {
  return requestPath
    .replace(/[?#].*$/s, '')
    .split('/')
    .filter(Boolean);
}

/** The table key the shell looks up first for a request URL (path, query and fragment as sent). */
export function assetKey(requestPath: string): string {
  let path = requestPath.replace(/[?#].*$/s, '');
  if (path.endsWith('/')) path = path.slice(0, -1);
  path = percentDecode(path);
  if (path === '') return '/index.html';
  const segments = path.split('/').filter(Boolean);
  return `/${segments.join('/')}`;
}

// The fixed segments under which routes with a variable part are exported.
const PLACEHOLDERS = ['_', '__placeholder'] as const;

// The placeholder documents that may answer a path: its last segment as the route's value (the route's document),
// then the one before it as the value with the last one a file of the route. Works on the path as sent, so that a
// value holding an encoded "/" stays one segment.
function placeholderCandidates(requestPath: string): string[] {
  const segments = rawSegments(requestPath);
  const candidates: string[] = [];
  const add = (valueAt: number, document: string) => {
    for (const placeholder of PLACEHOLDERS) {
      if (segments[valueAt] === placeholder) continue;
      const exported = segments.map((segment, at) => (at === valueAt ? placeholder : segment));
      candidates.push(`${assetKey(`/${exported.join('/')}`)}${document}`);
    }
  };
  if (segments.length >= 2) add(segments.length - 1, '/index.html');
  if (segments.length >= 3) add(segments.length - 2, '');
  return candidates;
}

export interface Resolution {
  /** The key that was found. */
  key: string;
  /** The keys tried and missed before it. */
  misses: string[];
}

/** Resolves a request path against the set of keys in the export. */
export function resolveAsset(requestPath: string, has: (key: string) => boolean): Resolution {
  const key = assetKey(requestPath);
  const candidates = [key, `${key}.html`, `${key}/index.html`, ...placeholderCandidates(requestPath), '/index.html'];
  const misses: string[] = [];
  for (const candidate of candidates) {
    if (has(candidate)) return { key: candidate, misses };
    misses.push(candidate);
  }
  return { key: '/index.html', misses };
}

const CONTENT_TYPES: Readonly<Record<string, string>> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.mp4': 'video/mp4',
  '.vtt': 'text/vtt',
};

/** The content type of a key, by its extension. */
export function contentType(key: string): string {
  const dot = key.lastIndexOf('.');
  return (dot >= 0 && CONTENT_TYPES[key.slice(dot)]) || 'application/octet-stream';
}
