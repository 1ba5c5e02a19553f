// The public referral page's calls: the referrer behind a slug, and the notice that its link was followed. Both
// need no sign-in.
import { seg } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

const PUBLIC = { unauthenticated: true } as const;

export function landingApi(apiFetch: ApiFetch) {
  return {
    publicReferral: <T = unknown>(slug: string) => apiFetch<T>(`/v1/public/ref/${seg(slug)}`, PUBLIC),
    referralClick: <T = unknown>(slug: string) =>
      apiFetch<T>(`/v1/public/ref/${seg(slug)}/click`, post(undefined, PUBLIC)),
  };
}
