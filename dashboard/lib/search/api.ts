// Searching the workspace: conversations, customers and appointments by one query.
import { DASHBOARD_API as D } from '../api/paths';
import type { ApiFetch } from '../api/request-options';

export function searchApi(apiFetch: ApiFetch) {
  return {
    searchWorkspace: <T = unknown>(query: string) => apiFetch<T>(`${D}/search?q=${encodeURIComponent(query)}`),
  };
}
