// The ordered routing table. Rows are data: each area of the offline back end contributes rows to the slots below,
// and the table is the slots in order. A request is answered by the first row whose method and path both match;
// a row with the right path but another method lets later rows try.

import type { LocalRequest } from './request';

/** Returned when a request is not the offline back end's own: it goes to the network. */
export const PASSTHROUGH: unique symbol = Symbol('local-bff-passthrough');
export type Passthrough = typeof PASSTHROUGH;

/** The order in which areas are tried. Slots hold rows of one or more areas. */
export const ROUTE_SLOTS = [
  'sign-in',
  'workspace',
  'website-reviews',
  'referrals',
  'customer-work',
  'client-errors',
  'calendar',
  'search-reports',
  'settings-billing-mode',
  'voice-preview',
  'public-stubs',
  'create-work',
  'charges',
  'tickets-and-network-only',
  'website-content',
  'account-deletion',
  'voice',
  'people',
  'deep-dive',
] as const;
export type RouteSlot = (typeof ROUTE_SLOTS)[number];

/**
 * How a row's path is compared:
 * - exact: the whole path, where each "<name>" segment stands for any run of characters other than "/";
 * - tree: the path itself or any path under it ("/a/b" matches "/a/b" and "/a/b/c", never "/a/bc");
 * - prefix: any path that starts with the text.
 */
export type PathMatch = 'exact' | 'tree' | 'prefix';

/** "ANY" matches every method. */
export type RouteMethod = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE' | 'ANY';

/**
 * A handler's answer: the reply, or PASSTHROUGH to let the later rows try (and the network when none answers).
 * `params` holds the values of the "<name>" segments in order, percent-decoded.
 */
export type RouteHandler<C> = (context: C, request: LocalRequest, params: readonly string[]) => unknown;

export interface RouteRow<C> {
  readonly methods: readonly RouteMethod[];
  readonly path: string;
  readonly match: PathMatch;
  readonly handle: RouteHandler<C>;
}

export type RouteArea<C> = Partial<Record<RouteSlot, readonly RouteRow<C>[]>>;

export function route<C>(
  methods: RouteMethod | readonly RouteMethod[],
  path: string,
  handle: RouteHandler<C>,
  match: PathMatch = 'exact',
): RouteRow<C> {
  return { methods: typeof methods === 'string' ? [methods] : methods, path, match, handle };
}

/** Joins the areas' rows slot by slot; within a slot, rows keep the order of the areas and of each area's list. */
export function buildRouteTable<C>(areas: readonly RouteArea<C>[]): RouteRow<C>[] {
  return ROUTE_SLOTS.flatMap((slot) => areas.flatMap((area) => area[slot] ?? []));
}

function decodeSegment(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

/** Compares a path with a row's; gives the variable segments when it matches, else null. */
export function matchPath(row: Pick<RouteRow<unknown>, 'path' | 'match'>, path: string): string[] | null {
  if (row.match === 'prefix') return path.startsWith(row.path) ? [] : null;
  if (row.match === 'tree') return path === row.path || path.startsWith(`${row.path}/`) ? [] : null;
  const want = row.path.split('/');
  const have = path.split('/');
  if (want.length !== have.length) return null;
  const params: string[] = [];
  for (let i = 0; i < want.length; i += 1) {
    if (want[i].startsWith('<') && want[i].endsWith('>')) {
      if (have[i] === '') return null;
      params.push(decodeSegment(have[i]));
    } else if (want[i] !== have[i]) {
      return null;
    }
  }
  return params;
}

function methodMatches(row: RouteRow<unknown>, method: string): boolean {
  return row.methods.includes('ANY') || (row.methods as readonly string[]).includes(method);
}

/** Runs the first matching row that answers; PASSTHROUGH when none does. */
export function dispatch<C>(table: readonly RouteRow<C>[], context: C, request: LocalRequest): unknown {
  for (const row of table) {
    if (!methodMatches(row as RouteRow<unknown>, request.method)) continue;
    const params = matchPath(row, request.path);
    if (params === null) continue;
    const reply = row.handle(context, request, params);
    if (reply !== PASSTHROUGH) return reply;
  }
  return PASSTHROUGH;
}
