// The address of the owner's socket for one session. The token travels as a query parameter because a browser
// cannot set headers on a WebSocket; the address therefore is a secret and is never logged or shown.

export interface PageAddress {
  /** `location.protocol`, e.g. "https:". */
  protocol: string;
  /** `location.host`, with its port. */
  host: string;
}

/** The socket path of a session, its id as one segment. */
export const liveSocketPath = (sessionId: string) => `/v1/ace/ws/owner/${encodeURIComponent(sessionId)}`;

/**
 * `apiBase` is the API client's base: an absolute http(s) address in the shell, else the page's own "/api" prefix,
 * which is reached over the page's host with the socket scheme that matches the page's.
 */
export function liveSocketUrl(apiBase: string, page: PageAddress, sessionId: string, token: string | null): string {
  const path = liveSocketPath(sessionId);
  const url = /^https?:\/\//i.test(apiBase)
    ? `ws${apiBase.slice(4)}${path}`
    : `${page.protocol === 'https:' ? 'wss:' : 'ws:'}//${page.host}${apiBase}${path}`;
  if (!token) return url;
  return `${url}${url.includes('?') ? '&' : '?'}token=${encodeURIComponent(token)}`;
}
