// exportCsv as screens call it, wired to the page's session, API address and downloads.
import { apiBase, authHeaders } from '../api';
import { authStore } from '../auth/store';
import { isOnline } from '../offline/local-backend';
import { exportCsvWith, type ExportCsvDeps, type ExportKind } from './export-csv';
import type { ListQueryValue } from './query';
import { saveDownload } from './save-download';

export { EXPORT_NEEDS_SERVICE, EXPORT_SIGNED_OUT, type ExportKind } from './export-csv';

/** The page's session, API address, fetch and downloads, as a file request of the service needs them. */
export function serviceDownloadDeps(): ExportCsvDeps {
  return {
    session: () => authStore.getState(),
    isOnline,
    apiBase,
    authHeaders,
    fetch: (input, init) => globalThis.fetch(input, init),
    save: saveDownload,
  };
}

export function exportCsv(kind: ExportKind, filters: Readonly<Record<string, ListQueryValue>> = {}): Promise<void> {
  return exportCsvWith(serviceDownloadDeps(), kind, filters);
}
