// Routes with a variable part are exported once, under a fixed segment, and read the real value elsewhere:
//   /dashboard/conversations/_   the segment when it is not `_`, else query `id`
//   /dashboard/tickets/_         the segment when it is not `_`, else query `id`
//   /dashboard/live/_            the segment when it is not `_`, else query `sessionId`
//   /ref/_                       the segment when it is not `_`, else query `slug`
//   /reset/__placeholder, /invite/__placeholder   the segment `token`

import { routePath, type RouteId } from './routes';

/** The fixed segment of routes that read their value from the query. */
export const QUERY_SEGMENT = '_';
/** The fixed segment of the token routes in the export. */
export const TOKEN_SEGMENT = '__placeholder';

/** The placeholder routes, by their ids in the route table. */
export type PlaceholderRoute = Extract<RouteId, 'conversation' | 'ticket' | 'live' | 'ref' | 'reset' | 'invite'>;

/** Routes whose own segment, when it is not the fixed one, wins over the query. */
const SEGMENT_FIRST: ReadonlySet<PlaceholderRoute> = new Set(['conversation', 'ticket', 'live', 'ref']);

const QUERY_KEYS: Partial<Readonly<Record<PlaceholderRoute, string>>> = {
  conversation: 'id',
  ticket: 'id',
  live: 'sessionId',
  ref: 'slug',
};

/** The exported route a placeholder route lives at. */
export function exportedPath(route: PlaceholderRoute): string {
  return routePath(route);
}

/** The part of the route's path before its fixed segment. */
function basePath(route: PlaceholderRoute): string {
  const path = routePath(route);
  return path.slice(0, path.lastIndexOf('/'));
}

/** The segment that follows the route's base in `pathname`, percent-decoded; undefined when there is none. */
function segmentOf(route: PlaceholderRoute, pathname: string): string | undefined {
  const base = `${basePath(route)}/`;
  if (!pathname.startsWith(base)) return undefined;
  const segment = pathname.slice(base.length).split('/')[0];
  if (!segment) return undefined;
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

/**
 * The value a placeholder route reads from the address (`pathname` and `search` of the location); undefined when
 * the address carries none.
 */
export function placeholderValue(route: PlaceholderRoute, pathname: string, search: string): string | undefined {
  const segment = segmentOf(route, pathname);
  const queryKey = QUERY_KEYS[route];
  if (!queryKey) return segment;
  if (SEGMENT_FIRST.has(route) && segment !== undefined && segment !== QUERY_SEGMENT) return segment;
  const value = new URLSearchParams(search).get(queryKey);
  return value === null || value === '' ? undefined : value;
}

function queryLink(route: PlaceholderRoute, value: string): string {
  return `${exportedPath(route)}?${QUERY_KEYS[route]}=${encodeURIComponent(value)}`;
}

/** In-application link to a conversation's detail page. */
export function conversationHref(id: string | number): string {
  return queryLink('conversation', String(id));
}

/** In-application link to a ticket's detail page. */
export function ticketHref(id: string | number): string {
  return queryLink('ticket', String(id));
}

/** In-application link to the live console of a web-chat session. */
export function liveSessionHref(sessionId: string): string {
  return queryLink('live', sessionId);
}
