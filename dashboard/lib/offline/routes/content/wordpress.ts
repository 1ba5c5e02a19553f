// The WordPress link offline: connecting only records the site, since the site cannot be reached from here; the
// application password is neither checked nor kept. Pushing pages and publishing live go to the service.

import { DASHBOARD_API as D } from '../../../api/paths';
import { DISCONNECTED_WORDPRESS, type WordPressLink } from '../../../content/types';
import type { BackendContext } from '../../context';
import { asObject, isPlainObject } from '../../json';
import type { LocalRequest } from '../../request';
import { route, type RouteRow } from '../../routing';

export const CONNECT_DETAILS_NEEDED = 'Enter an https site URL, username, and application password.';
export const CONNECT_FIRST = 'Connect WordPress first, then add the reviews page.';
const REVIEWS_PAGE_ID = 101;

export function wordpressLink(context: BackendContext): WordPressLink {
  const stored = context.documents.loadDocument().wordpress;
  return isPlainObject(stored) && stored.connected === true
    ? { ...DISCONNECTED_WORDPRESS, ...(stored as Partial<WordPressLink>) }
    : { ...DISCONNECTED_WORDPRESS };
}

function save(context: BackendContext, link: WordPressLink): WordPressLink {
  const doc = context.documents.loadDocument();
  context.documents.saveDocument({ ...doc, wordpress: { ...link }, generated_at: context.times.nowIso() });
  return link;
}

function connect(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const site = typeof body.site_url === 'string' ? body.site_url.trim() : '';
  const username = typeof body.username === 'string' ? body.username.trim() : '';
  if (!site.startsWith('https://') || username === '') context.refuse(CONNECT_DETAILS_NEEDED);
  return save(context, {
    ...DISCONNECTED_WORDPRESS,
    connected: true,
    site_url: site.replace(/\/+$/, ''),
    username,
  });
}

function pushReviews(context: BackendContext) {
  const link = wordpressLink(context);
  if (!link.connected) context.refuse(CONNECT_FIRST);
  const pageId = link.reviews_page_id ?? REVIEWS_PAGE_ID;
  return save(context, {
    ...link,
    reviews_page_id: pageId,
    reviews_edit_link: `${link.site_url}/wp-admin/post.php?post=${REVIEWS_PAGE_ID}&action=edit`,
    reviews_preview_link: `${link.site_url}/?page_id=${REVIEWS_PAGE_ID}&preview=true`,
  });
}

const WORDPRESS = `${D}/content/website/wordpress`;

export const wordpressRows: RouteRow<BackendContext>[] = [
  route('GET', WORDPRESS, wordpressLink),
  route('POST', `${WORDPRESS}/connect`, connect),
  route('POST', `${WORDPRESS}/push-reviews`, pushReviews),
  route('DELETE', WORDPRESS, (context) => save(context, { ...DISCONNECTED_WORDPRESS })),
];
