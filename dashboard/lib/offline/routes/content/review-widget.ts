// The review widget offline: the reviews the owner shows on their site, their order, and the widget's look. No
// review is ever made up here; only the owner adds them.

import { DASHBOARD_API as D } from '../../../api/paths';
import { normaliseReviewWidgetSettings } from '../../../content/review-widget-settings';
import type { BackendContext } from '../../context';
import { documentList } from '../../document';
import { asObject, isFiniteNumber, isPlainObject, type JsonObject } from '../../json';
import type { LocalRequest } from '../../request';
import { route, type RouteRow } from '../../routing';

export const NAME_AND_TEXT_REQUIRED = 'reviewer_name and text are required';
export const BAD_INSTRUCTIONS_EMAIL = 'Enter a valid email for your web person.';
export const REVIEW_NOT_FOUND = 'review not found';

const EMAIL = /^[^@\s]+@[^@\s]+\.[^@\s]+$/;

export const reviewWidgetId = (clientId: string) => `${clientId}-reviews`;

function reviews(context: BackendContext): JsonObject[] {
  return documentList(context.documents.loadDocument(), 'reviews');
}

function saveReviews(context: BackendContext, list: JsonObject[]): void {
  context.documents.patchDocument('reviews', list);
}

export function widgetSettings(context: BackendContext) {
  return normaliseReviewWidgetSettings(context.documents.loadDocument().review_widget_settings);
}

function mergeSettings(context: BackendContext, changes: unknown) {
  const merged = normaliseReviewWidgetSettings({
    ...asObject(context.documents.loadDocument().review_widget_settings),
    ...asObject(changes),
  });
  context.documents.patchDocument('review_widget_settings', merged);
  return merged;
}

function listing(context: BackendContext) {
  const doc = context.documents.loadDocument();
  return { widget_id: reviewWidgetId(doc.client_id), reviews: reviews(context), settings: widgetSettings(context) };
}

/** Missing counts as no stars (held up to one); anything that is not a number at all counts as five. */
function ratingOf(value: unknown): number {
  const number = value === undefined ? 0 : Number(value);
  if (!Number.isFinite(number)) return 5;
  return Math.min(5, Math.max(1, Math.round(number)));
}

function addReview(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const name = typeof body.reviewer_name === 'string' ? body.reviewer_name.trim() : '';
  const text = typeof body.text === 'string' ? body.text.trim() : '';
  if (name === '' || text === '') context.refuse(NAME_AND_TEXT_REQUIRED);
  const list = reviews(context);
  const source = typeof body.source === 'string' && body.source.trim() !== '' ? body.source.trim() : 'manual';
  const review: JsonObject = {
    id: context.ids.reviewId(),
    widget_id: reviewWidgetId(context.documents.loadDocument().client_id),
    reviewer_name: name,
    text,
    rating: ratingOf(body.rating),
    source,
    created_at: context.times.nowIso(),
    visible: true,
    sort_order: list.length,
  };
  saveReviews(context, [review, ...list]);
  return review;
}

/** Nothing is sent from here: the address is checked and the request noted, so the screen can say who gets it. */
function sendInstructions(context: BackendContext, request: LocalRequest) {
  const given = asObject(request.body).email;
  const email = typeof given === 'string' ? given.trim().toLowerCase() : '';
  if (!EMAIL.test(email)) context.refuse(BAD_INSTRUCTIONS_EMAIL);
  context.documents.patchDocument('last_review_instructions', { to: email, sent_at: context.times.nowIso() });
  return { sent: true, to: email };
}

function reorder(context: BackendContext, request: LocalRequest) {
  const wanted = asObject(request.body).review_ids;
  const ids = Array.isArray(wanted) ? wanted : [];
  const list = reviews(context);
  const byId = new Map(list.map((review) => [review.id, review]));
  const placed = new Set<unknown>();
  const ordered: JsonObject[] = [];
  ids.forEach((id, position) => {
    const review = byId.get(id);
    if (!review || placed.has(id)) return;
    placed.add(id);
    ordered.push({ ...review, sort_order: position });
  });
  saveReviews(context, [...ordered, ...list.filter((review) => !placed.has(review.id))]);
  return listing(context);
}

function patchReview(context: BackendContext, request: LocalRequest, [id]: readonly string[]) {
  const body = asObject(request.body);
  const list = reviews(context);
  const index = list.findIndex((review) => review.id === id);
  if (index < 0) context.refuse(REVIEW_NOT_FOUND);
  const updated = { ...list[index] };
  if (typeof body.visible === 'boolean') updated.visible = body.visible;
  if (isFiniteNumber(body.sort_order)) updated.sort_order = body.sort_order;
  saveReviews(
    context,
    list.map((review, at) => (at === index ? updated : review)),
  );
  return updated;
}

function deleteReview(context: BackendContext, _request: LocalRequest, [id]: readonly string[]) {
  saveReviews(
    context,
    reviews(context).filter((review) => review.id !== id),
  );
  return { ok: true, id };
}

function addonReply(context: BackendContext) {
  return { addon_key: 'review_widget', payload: widgetSettings(context) };
}

function patchAddon(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  mergeSettings(context, isPlainObject(body.payload) ? body.payload : body);
  return addonReply(context);
}

const REVIEWS = `${D}/content/reviews`;

export const reviewWidgetRows: RouteRow<BackendContext>[] = [
  route('GET', REVIEWS, listing),
  route('POST', REVIEWS, addReview),
  route('POST', `${REVIEWS}/send-instructions`, sendInstructions),
  route('PATCH', `${REVIEWS}/settings`, (context, request) => mergeSettings(context, request.body)),
  route('POST', `${REVIEWS}/reorder`, reorder),
  route('PATCH', `${REVIEWS}/<id>`, patchReview),
  route('DELETE', `${REVIEWS}/<id>`, deleteReview),
  route('GET', `${D}/addons/review_widget`, addonReply),
  route('PATCH', `${D}/addons/review_widget`, patchAddon),
];
