// How request paths of the API service are written: the dashboard's prefix, and values percent-encoded into one
// segment each, so an identifier taken from an address or a link (`x/../../settings`) stays one segment.

/** The prefix of every dashboard call of the API service. */
export const DASHBOARD_API = '/v1/dashboard';

/** A value as one path segment. */
export const seg = (value: string | number) => encodeURIComponent(String(value));
