// The morning summary.
import { DASHBOARD_API as D } from '../api/paths';
import { type ApiFetch } from '../api/request-options';

export function digestApi(apiFetch: ApiFetch) {
  return {
    digest: <T = unknown>() => apiFetch<T>(`${D}/digest`),
  };
}
