// The address search's request and reply: the public geocoder of the API service, asked directly (it needs no
// sign-in and is no call the offline back end answers).

export interface AddressSuggestion {
  label: string;
  lat: number;
  lng: number;
  state: string | null;
}

export const SUGGESTION_LIMIT = 5;
export const MIN_QUERY_LENGTH = 3;
export const SEARCH_DELAY_MS = 350;

export const SEARCH_MESSAGES = {
  none: 'No matches — try city + state, or a fuller street address.',
  failed: 'Address lookup failed. Check your connection and try again.',
  searching: 'Searching…',
} as const;

const ABSOLUTE_HTTP = /^https?:\/\//i;

/** The API setting when it is an absolute http(s) address (without trailing "/"), else the public API host. */
export function geocodeBase(apiBase: string, publicApiHost: string): string {
  const base = apiBase.trim();
  return ABSOLUTE_HTTP.test(base) ? base.replace(/\/+$/, '') : `https://${publicApiHost}`;
}

/** The search address for the typed text. */
export function geocodeUrl(base: string, query: string, countryCodes?: string): string {
  const params = new URLSearchParams({ q: query, limit: String(SUGGESTION_LIMIT) });
  if (countryCodes) params.set('countrycodes', countryCodes);
  return `${base}/v1/public/geocode?${params.toString()}`;
}

const coordinate = (value: unknown): number | null => {
  const number = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return typeof number === 'number' && Number.isFinite(number) ? number : null;
};

/** The suggestions of a reply: labelled entries with numeric coordinates, at most five. */
export function parseGeocodeReply(reply: unknown): AddressSuggestion[] {
  const results = reply && typeof reply === 'object' ? (reply as { results?: unknown }).results : undefined;
  if (!Array.isArray(results)) return [];
  const suggestions: AddressSuggestion[] = [];
  for (const entry of results) {
    if (!entry || typeof entry !== 'object') continue;
    const { label, lat, lng, state } = entry as Record<string, unknown>;
    const latitude = coordinate(lat);
    const longitude = coordinate(lng);
    if (typeof label !== 'string' || label.trim() === '' || latitude === null || longitude === null) continue;
    suggestions.push({
      label,
      lat: latitude,
      lng: longitude,
      state: typeof state === 'string' && state.trim() !== '' ? state : null,
    });
    if (suggestions.length === SUGGESTION_LIMIT) break;
  }
  return suggestions;
}

/** The error of a reply that was not OK: its own `error` text, else the status. */
export function geocodeFailure(status: number, body: unknown): Error {
  const text = body && typeof body === 'object' ? (body as { error?: unknown }).error : undefined;
  return new Error(typeof text === 'string' && text.trim() !== '' ? text : `Geocode responded ${status}`);
}

/** The per-page cache key of a query. */
export const suggestionKey = (query: string) => query.trim().toLowerCase();

/** The next highlighted entry for an arrow key, moving around the list; -1 means none. */
export function moveHighlight(current: number, count: number, key: 'ArrowDown' | 'ArrowUp'): number {
  if (count === 0) return -1;
  if (key === 'ArrowDown') return current < 0 ? 0 : (current + 1) % count;
  return current < 0 ? count - 1 : (current - 1 + count) % count;
}
