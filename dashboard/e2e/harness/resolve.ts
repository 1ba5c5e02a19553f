// How the desktop shell answers a request for a file of the export, so that tests resolve routes as the shell
// does: query and fragment dropped, one trailing slash removed, percent-decoding (invalid UTF-8 becomes U+FFFD),
// then the key, key + ".html", key + "/index.html" and finally "/index.html".
// A web host must also map the token and referral paths to their placeholder documents; the harness does that
// first (the shell itself serves the root page for them).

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

/** The table key the shell looks up first for a request URL (path, query and fragment as sent). */
export function assetKey(requestPath: string): string {
  let path = requestPath.replace(/[?#].*$/s, '');
  if (path.endsWith('/')) path = path.slice(0, -1);
  path = percentDecode(path);
  if (path === '') return '/index.html';
  return `/${path.replace(/^\//, '')}`;
}

// Token and referral routes with a real value in place of the exported placeholder segment.
const PLACEHOLDER_ROUTES: readonly [RegExp, string][] = [
  [/^\/(reset|invite)\/([^/]+)(\/.*)?$/, '__placeholder'],
  [/^\/(ref)\/([^/]+)(\/.*)?$/, '_'],
];

// Works on the path as sent, so that a token holding an encoded "/" stays one segment.
function mapPlaceholder(requestPath: string): string {
  const path = requestPath.replace(/[?#].*$/s, '');
  for (const [pattern, placeholder] of PLACEHOLDER_ROUTES) {
    const match = pattern.exec(path);
    if (match && match[2] !== placeholder) return `/${match[1]}/${placeholder}${match[3] ?? ''}`;
  }
  return path;
}

export interface Resolution {
  /** The key that was found. */
  key: string;
  /** The keys tried and missed before it. */
  misses: string[];
}

/** Resolves a request path against the set of keys in the export. */
export function resolveAsset(requestPath: string, has: (key: string) => boolean, webHost = true): Resolution {
  const first = assetKey(requestPath);
  const key = webHost && !has(first) ? assetKey(mapPlaceholder(requestPath)) : first;
  const candidates = [key, `${key}.html`, `${key}/index.html`, '/index.html'];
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
