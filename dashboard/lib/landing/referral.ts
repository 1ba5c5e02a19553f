// The referral landing page: the slug it reads from its address, and the referrer it names.
import { placeholderValue } from '../placeholder';

export const REFERRAL_SLUG_KEY = 'ruvo-referral-slug';
export const UNNAMED_REFERRER = 'an Ruvo customer';

/** The slug of `/ref/<slug>`, or of `/ref/_?slug=…`; empty when the address carries none. */
export const referralSlugOf = (pathname: string, search: string) => placeholderValue('ref', pathname, search) ?? '';

export interface ReferralReply {
  referrer?: { business_name?: string | null } | null;
  signup_url?: string;
}

export function referrerName(reply: ReferralReply): string {
  const name = reply.referrer?.business_name;
  return typeof name === 'string' && name.trim() !== '' ? name : UNNAMED_REFERRER;
}

/**
 * The sign-up link of the reply when it is a web address (or a path of this site); anything else, such as a
 * script address, leads to the set-up wizard instead.
 */
export function signupHref(url: unknown, fallback: string): string {
  if (typeof url !== 'string') return fallback;
  const trimmed = url.trim();
  if (/^https?:\/\/[^\s/]/i.test(trimmed)) return trimmed;
  if (trimmed.startsWith('/') && !trimmed.startsWith('//') && !trimmed.startsWith('/\\')) return trimmed;
  return fallback;
}
