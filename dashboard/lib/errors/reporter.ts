// The page's one error reporter: every sender shares its five-second window.
import { apiFetch } from '../api';
import { createErrorReporter } from './reports';

export const reportClientError = createErrorReporter({
  now: () => Date.now(),
  post: (path, report) => apiFetch(path, { method: 'POST', body: JSON.stringify(report) }),
});

/** The current path and query string of the page. */
export function currentRoute(): string {
  return typeof window === 'undefined' ? '/' : window.location.pathname + window.location.search;
}
