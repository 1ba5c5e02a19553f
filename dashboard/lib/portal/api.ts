// The customer's own pages: every call goes without the owner's session, and the link token alone says who it is.
import type { ApiRequestOptions } from '../api/client';
import { seg } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

/** A customer's page never sends the owner's token, nor signs the owner out on a refusal. */
export const PUBLIC: ApiRequestOptions = { unauthenticated: true };

/** The portal view of a link token; also its cache key. */
export const portalPath = (token: string) => `/v1/portal?token=${encodeURIComponent(token)}`;

const publicPost = (body: unknown) => post(body, PUBLIC);
const portal = (kind: 'quotes' | 'appointments', id: string, action: string) =>
  `/v1/portal/${kind}/${seg(id)}/${action}`;

export function portalApi(apiFetch: ApiFetch) {
  return {
    portalView: <T = unknown>(token: string) => apiFetch<T>(portalPath(token), PUBLIC),
    approvePortalQuote: <T = unknown>(token: string, id: string, typedName: string) =>
      apiFetch<T>(portal('quotes', id, 'approve'), publicPost({ token, typed_name: typedName, consent: true })),
    payPortalQuote: <T = unknown>(token: string, id: string) =>
      apiFetch<T>(portal('quotes', id, 'pay'), publicPost({ token })),
    confirmPortalAppointment: <T = unknown>(token: string, id: string) =>
      apiFetch<T>(portal('appointments', id, 'confirm'), publicPost({ token })),
    reschedulePortalAppointment: <T = unknown>(token: string, id: string, startsAt: string) =>
      apiFetch<T>(portal('appointments', id, 'reschedule'), publicPost({ token, starts_at: startsAt })),
    submitPublicReview: <T = unknown>(body: { token: string; rating: number; text: string; reviewer_name: string }) =>
      apiFetch<T>('/v1/public/reviews/submit', publicPost(body)),
  };
}
