// Turns what the API client was asked to fetch into the request a route handler sees.

export interface LocalRequestOptions {
  readonly method?: string;
  readonly body?: unknown;
}

/** A file entry of a multipart form, described by its metadata; the file itself rides along untouched. */
export interface FormFileValue {
  readonly kind: 'file';
  readonly name: string;
  readonly size: number;
  readonly type: string;
  readonly lastModified: number;
  readonly file: unknown;
}

export interface FormEntry {
  readonly name: string;
  readonly value: string | FormFileValue;
}

export interface LocalRequest {
  /** Upper case; GET when the caller gave none. */
  readonly method: string;
  /** Without scheme, host, the "/api" prefix and the query. */
  readonly path: string;
  readonly query: Readonly<Record<string, string>>;
  /** Parsed JSON, else the text; form entries for a multipart form; null without a body. */
  readonly body: unknown;
}

const SCHEME_AND_HOST = /^https?:\/\/[^/]*/i;
const ESCAPE_RUN = /(?:%[0-9A-Fa-f]{2})+/g;

/**
 * Percent-decodes every well-formed escape and keeps the rest as written, so a stray "%" (as in "50%") or a broken
 * UTF-8 sequence never throws. "+" stays a plus sign.
 */
export function percentDecode(text: string): string {
  return text.replace(ESCAPE_RUN, (run) => {
    try {
      return decodeURIComponent(run);
    } catch {
      return run;
    }
  });
}

export function splitUrl(url: string): { path: string; queryText: string } {
  let rest = url.replace(SCHEME_AND_HOST, '');
  if (rest.startsWith('/api')) rest = rest.slice('/api'.length);
  const mark = rest.indexOf('?');
  return mark < 0 ? { path: rest, queryText: '' } : { path: rest.slice(0, mark), queryText: rest.slice(mark + 1) };
}

export function parseQuery(queryText: string): Record<string, string> {
  // No prototype: a parameter named like an object method must neither vanish nor shadow one.
  const query: Record<string, string> = Object.create(null);
  for (const piece of queryText.split('&')) {
    if (piece === '') continue;
    const equals = piece.indexOf('=');
    const name = percentDecode(equals < 0 ? piece : piece.slice(0, equals));
    const value = equals < 0 ? '' : percentDecode(piece.slice(equals + 1));
    if (name === '') continue;
    query[name] = value;
  }
  return query;
}

function tagOf(value: unknown): string {
  return Object.prototype.toString.call(value);
}

function isFileLike(value: unknown): value is { name: string; size: number; type: string; lastModified: number } {
  return tagOf(value) === '[object File]';
}

interface FormLike {
  entries(): Iterable<[string, unknown]>;
}

function isFormData(value: unknown): value is FormLike {
  return tagOf(value) === '[object FormData]' && typeof (value as FormLike).entries === 'function';
}

function formEntries(form: FormLike): FormEntry[] {
  const entries: FormEntry[] = [];
  for (const [name, value] of form.entries()) {
    if (isFileLike(value)) {
      entries.push({
        name,
        value: {
          kind: 'file',
          name: value.name,
          size: value.size,
          type: value.type,
          lastModified: value.lastModified,
          file: value,
        },
      });
    } else {
      entries.push({ name, value: String(value) });
    }
  }
  return entries;
}

export function parseBody(body: unknown): unknown {
  if (body === undefined || body === null) return null;
  if (typeof body === 'string') {
    try {
      return JSON.parse(body);
    } catch {
      return body;
    }
  }
  if (isFormData(body)) return formEntries(body);
  return body;
}

export function readRequest(url: string, options: LocalRequestOptions = {}): LocalRequest {
  const { path, queryText } = splitUrl(url);
  const method = typeof options.method === 'string' && options.method !== '' ? options.method.toUpperCase() : 'GET';
  return { method, path, query: parseQuery(queryText), body: parseBody(options.body) };
}
