// The Facebook Pages a sign-in offered, for the owner to pick the one Ruvo answers for.
import { facebookPageLabel } from './integration-tile';

export const FACEBOOK_PAGES_KEY = '/v1/dashboard/integrations/facebook/pages';

/** The Facebook connection status while the owner still has to pick a Page. */
export const PENDING_PAGE_SELECTION = 'pending_page_selection';

export interface FacebookPage {
  page_id: string;
  page_name: string;
  ig_username: string;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** The Pages of the reply; entries without an id are skipped. */
export function readFacebookPages(reply: unknown): FacebookPage[] {
  const pages = isRecord(reply) && Array.isArray(reply.pages) ? reply.pages : [];
  return pages
    .filter(isRecord)
    .map((page) => ({
      page_id: typeof page.page_id === 'number' ? String(page.page_id) : text(page.page_id),
      page_name: text(page.page_name),
      ig_username: text(page.ig_username),
    }))
    .filter((page) => page.page_id !== '');
}

/** A Page's button text: its name, then " · @<instagram>" when it has one. */
export function facebookPageButtonText(page: FacebookPage): string {
  return facebookPageLabel(page.page_name || page.page_id, page.ig_username);
}
