// The home screen's summary and the workspace snapshot the shell polls.
import { DASHBOARD_API as D } from '../api/paths';
import { type ApiFetch } from '../api/request-options';

export function homeApi(apiFetch: ApiFetch) {
  return {
    home: <T = unknown>() => apiFetch<T>(D),
    snapshot: <T = unknown>() => apiFetch<T>(`${D}/snapshot`),
  };
}
