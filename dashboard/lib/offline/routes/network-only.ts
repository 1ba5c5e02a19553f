// Routes only the API service can serve. Their reads answer empty, so the screens open; every other request of
// these paths is refused, so nothing is ever shown as done that was not done.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { documentSettings } from '../document';
import { route, type RouteRow } from '../routing';

export const LIVE_BRAIN_ONLY = 'This action needs the live brain. Offline mode will not pretend it succeeded.';

/** Each of these paths and every path under it. */
const SERVICE_TREES = ['campaigns', 'competitors', 'competitor-briefs', 'seasonal-campaigns', 'locations', 'screening'];
/** Exactly these paths. */
const SERVICE_PATHS = ['quickbooks/invoice', 'push/subscribe', 'push/vapid', 'routes/optimize'];

export function screeningOverview(context: BackendContext) {
  const settings = documentSettings(context.documents.loadDocument());
  const mode = typeof settings.screening_mode === 'string' ? settings.screening_mode : 'screen';
  return {
    blocked: [],
    allowed: [],
    screened: [],
    screening_enabled: mode !== 'off',
    screening_mode: mode,
    lookup_screening_enabled: settings.lookup_screening_enabled === true,
  };
}

const EMPTY_READS: readonly [path: string, reply: () => unknown][] = [
  ['campaigns', () => ({ campaigns: [] })],
  ['competitors', () => ({ competitors: [] })],
  ['competitor-briefs', () => ({ briefs: [] })],
  ['seasonal-campaigns', () => ({ campaigns: [] })],
  ['reviews/inbox', () => ({ reviews: [], google_connected: false })],
  ['locations', () => ({ locations: [] })],
  ['routes/optimize', () => ({ ordered: [], unrouted: [], total_drive_minutes: 0, total_km: 0 })],
];

const refuse = (context: BackendContext) => context.refuse(LIVE_BRAIN_ONLY);

const rows: RouteRow<BackendContext>[] = [
  ...EMPTY_READS.map(([path, reply]) => route<BackendContext>('GET', `${D}/${path}`, reply)),
  route('GET', `${D}/screening`, screeningOverview),
  ...SERVICE_TREES.map((path) => route<BackendContext>('ANY', `${D}/${path}`, refuse, 'tree')),
  ...SERVICE_PATHS.map((path) => route<BackendContext>('ANY', `${D}/${path}`, refuse)),
];

/** Goes last in its slot: the rows before it answer their own paths first. */
export const networkOnlyRoutes: BackendArea = { 'tickets-and-network-only': rows };
