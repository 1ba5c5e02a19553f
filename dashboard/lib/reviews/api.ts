// The reputation screen's calls: the review inbox and its replies, the review link, and the weekly Google posts.
// Ids go into paths percent-encoded, one segment each.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, withBody, type ApiFetch, type Json } from '../api/request-options';

export const REVIEW_INBOX_KEY = `${D}/reviews/inbox`;
export const GOOGLE_POSTS_KEY = `${D}/gbp/posts`;

export function reviewsApi(apiFetch: ApiFetch) {
  return {
    reviewInbox: <T = unknown>() => apiFetch<T>(REVIEW_INBOX_KEY),
    addPastedReview: <T = unknown>(body: Json) => apiFetch<T>(`${D}/reviews`, post(body)),
    syncGoogleReviews: <T = unknown>() => apiFetch<T>(`${D}/reviews/sync`, post()),
    mintReviewLink: <T = unknown>() => apiFetch<T>(`${D}/reviews/collect-link`, post()),
    draftReviewReply: <T = unknown>(id: string) => apiFetch<T>(`${D}/reviews/${seg(id)}/draft`, post()),
    sendReviewReply: <T = unknown>(id: string) => apiFetch<T>(`${D}/reviews/${seg(id)}/reply`, post()),
    googlePosts: <T = unknown>() => apiFetch<T>(GOOGLE_POSTS_KEY),
    draftGooglePost: <T = unknown>() => apiFetch<T>(GOOGLE_POSTS_KEY, post()),
    editGooglePost: <T = unknown>(id: string, summary: string) =>
      apiFetch<T>(`${GOOGLE_POSTS_KEY}/${seg(id)}`, withBody('PATCH', { summary })),
    approveGooglePost: <T = unknown>(id: string) => apiFetch<T>(`${GOOGLE_POSTS_KEY}/${seg(id)}/approve`, post()),
  };
}
