// The owner's referral link and the public page a referred business lands on.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const REWARD = 'one_free_month';
const LOCAL_PREFIX = 'local-';

const site = (context: BackendContext) => context.config.web_site.replace(/\/+$/, '');

/** The referral slug: the random part of a local client id (its first 8 characters otherwise). */
export function referralSlug(clientId: string): string {
  const random = clientId.startsWith(LOCAL_PREFIX) ? clientId.slice(LOCAL_PREFIX.length) : clientId;
  return random.slice(0, 8);
}

export function referralOverview(context: BackendContext) {
  const slug = referralSlug(context.documents.loadDocument().client_id);
  return {
    available: true,
    link: { slug, url: `${site(context)}/r/${slug}` },
    stats: {
      clicks: 0,
      signed_up: 0,
      credited: 0,
      reversed: 0,
      reward: REWARD,
      credit_per_referral_cents: 0,
      lifetime_earned_cents: 0,
      pending_cents: 0,
    },
  };
}

function lastSegment(path: string): string {
  const segment = path.split('/').pop() ?? '';
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

/** Every referral link leads to the maker's sign-up; a click report gets the same answer for the slug "click". */
export function publicReferral(context: BackendContext, request: LocalRequest) {
  const slug = lastSegment(request.path);
  return {
    slug,
    referrer: { client_id: 'demo', business_name: 'Ruvo' },
    signup_url: `${site(context)}/signup?ref=${encodeURIComponent(slug)}`,
    self_referral: false,
    reward: REWARD,
  };
}

export const referralRoutes: BackendArea = {
  referrals: [route('GET', `${D}/referrals`, referralOverview)],
  'public-stubs': [route('ANY', '/v1/public/ref/', publicReferral, 'prefix')],
};
