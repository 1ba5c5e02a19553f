// Where a visitor without a valid session is sent: the sign-in page, told to come back to the dashboard page it
// left. The gate of the dashboard shell and the API client's 401 hand-off both use it, so the two never differ.
import { normalisePath } from '../dashboard-shell/nav';
import { isDashboardPath } from '../routes';

/** The sign-in address for a visitor on `path`; only dashboard paths come back (without a trailing slash). */
export function loginRedirect(path: string): string {
  const current = normalisePath(path);
  return isDashboardPath(current) ? `/login?next=${encodeURIComponent(current)}` : '/login';
}
