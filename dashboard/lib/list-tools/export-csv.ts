// Downloading a list as CSV. The request goes to the API service directly, never to the offline back end, which
// has no files to give: offline, or when a web page answers in the service's place (the shell serves its start
// page for any address it does not know), nothing is saved and the caller hears why.
import { listQuery, type ListQueryValue } from './query';

export const EXPORT_SIGNED_OUT = 'Sign in to export this list.';
export const EXPORT_NEEDS_SERVICE = 'Export needs the Ruvo service.';

export type ExportKind = 'customers' | 'appointments' | 'conversations' | 'calls';

export interface ExportCsvDeps {
  /** The signed-in state: a bearer token, or a session held in the service's cookies. */
  session(): { token: string | null; cookieSession: boolean };
  isOnline(): boolean;
  apiBase(): string;
  authHeaders(
    method: string,
    token: string | null,
  ): { credentials: RequestCredentials; headers: Record<string, string> };
  fetch: typeof fetch;
  save(file: Blob, name: string): void;
}

/** The file name the reply offers in `Content-Disposition`, reduced to its last path part; null without one. */
export function offeredFileName(disposition: string | null): string | null {
  const found = /filename\s*=\s*(?:"([^"]*)"|([^;\s]+))/i.exec(disposition ?? '');
  const offered = found?.[1] ?? found?.[2];
  if (offered === undefined) return null;
  const name = offered.split(/[\\/]/).pop()?.trim() ?? '';
  return name === '' || name === '.' || name === '..' ? null : name;
}

/** Requests `/v1/dashboard/export/<kind>.csv` with the filters that have a value, and saves the reply. */
export function exportCsvWith(
  deps: ExportCsvDeps,
  kind: ExportKind,
  filters: Readonly<Record<string, ListQueryValue>> = {},
): Promise<void> {
  return downloadFromService(deps, `/v1/dashboard/export/${kind}.csv${listQuery(filters)}`, `ruvo-${kind}.csv`);
}

/**
 * Requests a file of the API service at `path` and saves it under the name the reply offers, else `fallbackName`.
 * A failed reply fails with its text, or "HTTP <status>" when it has none.
 */
export async function downloadFromService(deps: ExportCsvDeps, path: string, fallbackName: string): Promise<void> {
  const { token, cookieSession } = deps.session();
  if (!token && !cookieSession) throw new Error(EXPORT_SIGNED_OUT);
  if (!deps.isOnline()) throw new Error(EXPORT_NEEDS_SERVICE);
  const auth = deps.authHeaders('GET', token);
  const response = await deps.fetch(`${deps.apiBase()}${path}`, {
    method: 'GET',
    headers: auth.headers,
    credentials: auth.credentials,
  });
  if (!response.ok) {
    const text = (await response.text().catch(() => '')).trim();
    throw new Error(text || `HTTP ${response.status}`);
  }
  if ((response.headers.get('content-type') ?? '').toLowerCase().startsWith('text/html')) {
    throw new Error(EXPORT_NEEDS_SERVICE);
  }
  const file = await response.blob();
  deps.save(file, offeredFileName(response.headers.get('content-disposition')) ?? fallbackName);
}
