// Links in the application's own URL scheme (ruvo://…) and the screens they open.
import { routePath } from '../routes';

/** Cached keys that a returning link (an integration's sign-in, say) makes stale. */
export const DEEP_LINK_REVALIDATE_PREFIXES = [
  '/v1/dashboard/settings',
  '/v1/dashboard/appointments',
  '/v1/dashboard/calendar-events',
] as const;

/** The route after which those keys are revalidated. */
export const INTEGRATIONS_ROUTE = routePath('settings-integrations');

/** The in-application route of a `ruvo:` link, or undefined for anything else. */
export function deepLinkToRoute(url: string): string | undefined {
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return undefined;
  }
  if (!parsed.protocol.toLowerCase().startsWith('ruvo')) return undefined;
  // Hosts of non-web schemes keep the case they were written in.
  const host = parsed.hostname.toLowerCase();
  const segments = parsed.pathname
    .replace(/^\/+/, '')
    .split('/')
    .filter((part) => part !== '');
  const query = parsed.search;
  switch (host) {
    case 'login':
    case 'onboarding':
      return `/${host}${query}`;
    case 'dashboard':
      return `${routePath('home')}${segments.length ? `/${segments.join('/')}` : ''}${query}`;
    case 'invite':
    case 'reset':
      return segments.length ? `/${host}/${segments.join('/')}${query}` : undefined;
    default:
      return `${routePath('home')}${query}`;
  }
}

/** The link text of a deep-link event's payload: the payload itself or the first of a list. */
export function deepLinkPayloadText(payload: unknown): string | undefined {
  const value = Array.isArray(payload) ? payload[0] : payload;
  return typeof value === 'string' && value !== '' ? value : undefined;
}

export type RevalidateMatching = (matches: (key: unknown) => boolean) => Promise<unknown>;

/** Revalidates every cached text key under each prefix, the prefixes in parallel. */
export function revalidateDeepLinkKeys(revalidate: RevalidateMatching): Promise<unknown> {
  return Promise.all(
    DEEP_LINK_REVALIDATE_PREFIXES.map((prefix) =>
      revalidate((key) => typeof key === 'string' && key.startsWith(prefix)),
    ),
  );
}

/** What one deep-link event does: the route to open and whether the linked data must be fetched again. */
export function deepLinkAction(payload: unknown): { route: string; revalidate: boolean } | undefined {
  const text = deepLinkPayloadText(payload);
  const route = text === undefined ? undefined : deepLinkToRoute(text);
  if (route === undefined) return undefined;
  return { route, revalidate: route.split('?')[0] === INTEGRATIONS_ROUTE };
}
