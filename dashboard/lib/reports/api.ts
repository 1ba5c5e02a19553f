// The weekly reports.
import { DASHBOARD_API as D } from '../api/paths';
import { type ApiFetch } from '../api/request-options';

export function reportsApi(apiFetch: ApiFetch) {
  return {
    reports: <T = unknown>() => apiFetch<T>(`${D}/reports`),
  };
}
