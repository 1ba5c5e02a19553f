// The link a start of the program carries (ruvo-desktop ruvo://dashboard/settings). The start page routes first
// (restoring the session, deciding between sign-in, set-up and the dashboard) and the link wins after it; a page
// other than the start page opens links as they are announced. The shell keeps answering with the latest link it
// was given, so a link once opened is noted for this run and never opened a second time from there.
import { readStored, type KeyValueStorage } from '../page-storage';
import { isDashboardPath, routePath } from '../routes';
import { deepLinkPayloadText, deepLinkToRoute } from './deep-links';

/** Session storage: the text of the last link this run opened. */
export const OPENED_LINK_KEY = 'ruvo-deep-link-opened';

/** Notes a link as opened for this run; a storage error only means it might open again from the start page. */
export function noteLinkOpened(storage: KeyValueStorage | null, link: string): void {
  try {
    storage?.setItem(OPENED_LINK_KEY, link);
  } catch {
    // nothing more to do
  }
}

/**
 * The link of the shell's answer to `get_current` that is still to be opened, or undefined: none, not a link of
 * the application, or the one this run opened already.
 */
export function pendingStartLink(current: unknown, storage: KeyValueStorage | null): string | undefined {
  const link = deepLinkPayloadText(current);
  if (link === undefined || deepLinkToRoute(link) === undefined) return undefined;
  return readStored(storage, OPENED_LINK_KEY) === link ? undefined : link;
}

/**
 * Where the start page goes: its own target without a link; with one, the link's route, through sign-in (which
 * then goes on to it) when the route is a dashboard screen and nobody is signed in.
 */
export function startDestination(target: string, signedIn: boolean, link: string | undefined): string {
  const route = link === undefined ? undefined : deepLinkToRoute(link);
  if (route === undefined) return target;
  if (!signedIn && isDashboardPath(route)) return `${routePath('login')}?next=${encodeURIComponent(route)}`;
  return route;
}

let heldForStartPage = false;

/**
 * The start page, while it is shown in the shell, opens the start's link itself once it has routed: announced
 * links wait for it meanwhile. Returns the release. (Its address is not a sure sign of it: the shell opens it as
 * /index.html.)
 */
export function holdLinksForStartPage(): () => void {
  heldForStartPage = true;
  return () => {
    heldForStartPage = false;
  };
}

export const linksHeldForStartPage = () => heldForStartPage;
