// What the customer's portal and review pages show and send.
import { apiMessageOr } from '../api/errors';
import { cents } from '../format';
import type { ToastInput } from '../toasts';
import { webAddress } from '../web-address';
import type { PortalAppointment, PortalQuote, PortalView, ReviewDraft, SignatureCertificate } from './types';

/** The link token of the address: query `t`, trimmed; '' when there is none. */
export const linkToken = (params: { get(name: string): string | null } | null | undefined) =>
  (params?.get('t') ?? '').trim();

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const withIds = <T extends { id: string }>(value: unknown): T[] =>
  Array.isArray(value) ? value.filter((entry): entry is T => isObject(entry) && typeof entry.id === 'string') : [];

/** The view as the page draws it; null when the reply is none (the link is then taken as invalid). */
export function portalView(
  reply: unknown,
): (Required<Pick<PortalView, 'quotes' | 'appointments'>> & PortalView) | null {
  if (!isObject(reply)) return null;
  const view = reply as PortalView;
  return {
    ...view,
    quotes: withIds<PortalQuote>(view.quotes),
    appointments: withIds<PortalAppointment>(view.appointments),
  };
}

export const quoteHeading = (quote: PortalQuote) =>
  `Quote · ${quote.status ?? ''} · ${typeof quote.total_cents === 'number' ? cents(quote.total_cents) : '—'}`;

export const quoteItems = (quote: PortalQuote): string[] =>
  (Array.isArray(quote.lines) ? quote.lines : []).map((line) => `${line?.quantity ?? 1} × ${line?.description ?? ''}`);

export const canSign = (quote: PortalQuote) => quote.status === 'sent';
export const canPay = (quote: PortalQuote) => quote.status !== 'paid';

/** The certificate's lines when the quote was signed; null otherwise. */
export function certificateLines(certificate: SignatureCertificate | null | undefined): string[] | null {
  if (!certificate?.signed) return null;
  const lines = [`Signed by ${certificate.signer_name ?? ''}`.trimEnd()];
  if (typeof certificate.signed_at === 'string' && certificate.signed_at !== '') lines.push(certificate.signed_at);
  if (typeof certificate.document_hash === 'string' && certificate.document_hash !== '')
    lines.push(`Hash ${certificate.document_hash}`);
  lines.push('Method: typed name on Ruvo (not DocuSign).');
  return lines;
}

export function appointmentLine(appointment: PortalAppointment, locale?: string): string {
  const start = appointment.starts_at ? new Date(appointment.starts_at) : null;
  const when = start && !Number.isNaN(start.getTime()) ? start.toLocaleString(locale) : '—';
  return `${appointment.service ?? 'Visit'} · ${when}`;
}

/** A local date-and-time field's value as an ISO time stamp; null when it names no time. */
export function localTimeToIso(value: string): string | null {
  if (value.trim() === '') return null;
  const time = new Date(value);
  return Number.isNaN(time.getTime()) ? null : time.toISOString();
}

/** Only a web address may take the customer to the checkout: a reply can never make the page run a script. */
export const checkoutAddress = (reply: unknown): string | null =>
  webAddress(isObject(reply) ? reply.checkout_url : undefined);

export const REVIEW_NAME_MAX = 120;
export const REVIEW_TEXT_MAX = 4_000;
export const RATINGS = [
  [5, '5 — excellent'],
  [4, '4 — good'],
  [3, '3 — okay'],
  [2, '2 — poor'],
  [1, '1 — terrible'],
] as const;

/** The review as it is stored; null while its text is empty. */
export function reviewBody(token: string, draft: ReviewDraft) {
  const text = draft.text.trim().slice(0, REVIEW_TEXT_MAX);
  if (text === '') return null;
  const rating = Math.min(5, Math.max(1, Math.round(draft.rating)));
  const name = draft.name.trim().slice(0, REVIEW_NAME_MAX);
  return { token, rating, text, reviewer_name: name === '' ? 'Customer' : name };
}

/** Each action's toasts: its success title, and its failure title with the text when the service said nothing. */
export const PORTAL_ACTIONS = {
  approve: { done: 'Quote approved', failed: "Couldn't approve", fallback: 'Check the name and try again.' },
  pay: { done: null, failed: "Couldn't start payment", fallback: 'The business still needs to connect Stripe.' },
  confirm: { done: 'Appointment confirmed', failed: "Couldn't confirm", fallback: 'Ask the shop for a new link.' },
  reschedule: { done: 'Appointment moved', failed: "Couldn't reschedule", fallback: 'Try another time.' },
  review: {
    done: 'Thanks for the review',
    failed: "Couldn't submit the review",
    fallback: 'Ask the business for a new review link.',
  },
} as const;

export type PortalAction = keyof typeof PORTAL_ACTIONS;

export const portalFailure = (action: PortalAction, error: unknown): ToastInput => ({
  kind: 'error',
  title: PORTAL_ACTIONS[action].failed,
  description: apiMessageOr(error, PORTAL_ACTIONS[action].fallback),
});
