// What the quotes screen shows for a quote, what the new-quote dialog sends, and the toasts of their actions.
import { apiMessageOr } from '../api/errors';
import { cents, money } from '../format';
import { normaliseServices } from '../forms/services';
import type { ToastInput } from '../toasts';
import type { CreatedQuote, DeliveryReply, NewQuoteBody, Quote, SignatureReply } from './types';

export const TRY_AGAIN = 'Try again in a moment.';

/** A customer's name by id, from the first 200 customers of the book. */
export function customerNames(reply: unknown): Map<string, string> {
  const list = reply && typeof reply === 'object' ? (reply as { customers?: unknown }).customers : undefined;
  const names = new Map<string, string>();
  if (!Array.isArray(list)) return names;
  for (const entry of list) {
    if (!entry || typeof entry !== 'object') continue;
    const { id, name } = entry as { id?: unknown; name?: unknown };
    if (typeof id === 'string' && id !== '') names.set(id, typeof name === 'string' && name.trim() !== '' ? name : id);
  }
  return names;
}

/** The quotes of a list reply that can be shown: each needs an id. */
export function quotesOf(reply: unknown): Quote[] {
  const list = reply && typeof reply === 'object' ? (reply as { quotes?: unknown }).quotes : undefined;
  if (!Array.isArray(list)) return [];
  return list.filter(
    (entry): entry is Quote => !!entry && typeof entry === 'object' && typeof (entry as Quote).id === 'string',
  );
}

/** The line under the customer's name: status, where it came from, the total, and who signed it. */
export function quoteFacts(quote: Quote): string {
  const status = typeof quote.status === 'string' ? quote.status : '';
  const from = quote.source === 'conversation' ? ' · from conversation' : '';
  const total = typeof quote.total_cents === 'number' ? ` · ${cents(quote.total_cents)}` : '';
  const signed =
    typeof quote.approved_name === 'string' && quote.approved_name !== '' ? ` · signed ${quote.approved_name}` : '';
  return `${status}${from}${total}${signed}`;
}

export const hasPortalLink = (quote: Quote): quote is Quote & { portal_url: string } =>
  typeof quote.portal_url === 'string' && quote.portal_url !== '';

export const canRequestPayment = (quote: Quote) => quote.status !== 'paid';

export interface PriceListEntry {
  name: string;
  /** In cents; null when the service has no price. */
  price_cents: number | null;
  label: string;
}

/** The named services of the workspace's price list, as the dialog's choices. */
export function priceList(services: unknown): PriceListEntry[] {
  return normaliseServices(services).map(({ name, price_cents }) => ({
    name,
    price_cents,
    label: `${name} · ${price_cents === null ? 'no price' : money(price_cents, { fromCents: true, showCents: price_cents % 100 !== 0 })}`,
  }));
}

export interface QuoteDraft {
  customerId: string;
  /** The chosen service's name; '' for a custom line. */
  serviceName: string;
  description: string;
  quantity: string;
  unitPrice: string;
}

export const EMPTY_DRAFT: QuoteDraft = {
  customerId: '',
  serviceName: '',
  description: '',
  quantity: '1',
  unitPrice: '0',
};

/** Choosing a service names the line after it and, when it has a price, puts that price in the field. */
export function chooseService(draft: QuoteDraft, name: string, services: readonly PriceListEntry[]): QuoteDraft {
  const service = services.find((entry) => entry.name === name);
  if (!service) return { ...draft, serviceName: '' };
  return {
    ...draft,
    serviceName: service.name,
    description: service.name,
    unitPrice: service.price_cents === null ? draft.unitPrice : (service.price_cents / 100).toFixed(2),
  };
}

/** What the dialog creates: the quote by service name, or one custom line; null when there is nothing to send. */
export function newQuoteBody(draft: QuoteDraft): NewQuoteBody | null {
  if (draft.customerId === '') return null;
  if (draft.serviceName !== '') return { customer_id: draft.customerId, service_names: [draft.serviceName] };
  const description = draft.description.trim();
  const quantity = Number(draft.quantity);
  const unitCents = Math.round(Number(draft.unitPrice) * 100);
  if (description === '' || draft.unitPrice.trim() === '' || !Number.isFinite(unitCents) || unitCents < 0) return null;
  if (!Number.isInteger(quantity) || quantity < 1) return null;
  return { customer_id: draft.customerId, lines: [{ description, quantity, unit_cents: unitCents }] };
}

/** After a create and send, the description and the service choice start over; the rest is kept for the next one. */
export const afterCreate = (draft: QuoteDraft): QuoteDraft => ({ ...draft, description: '', serviceName: '' });

/** The id of a created quote; a reply without one counts as a failed create. */
export function createdId(reply: unknown): string {
  const id = reply && typeof reply === 'object' ? (reply as CreatedQuote).id : undefined;
  if (typeof id !== 'string' || id === '') throw new Error('The service did not name the new quote.');
  return id;
}

const portalLinkOf = (reply: DeliveryReply | null | undefined) =>
  typeof reply?.portal_url === 'string' && reply.portal_url !== '' ? reply.portal_url : null;

const detailOf = (reply: DeliveryReply | null | undefined) =>
  typeof reply?.delivery_detail === 'string' && reply.delivery_detail.trim() !== '' ? reply.delivery_detail : null;

/** The link a send or sign reply carries for the clipboard. */
export const replyPortalLink = portalLinkOf;

/** The toast after a quote was created and sent. */
export function createdToast(reply: DeliveryReply | null | undefined): ToastInput {
  const description =
    detailOf(reply) ??
    (portalLinkOf(reply) ? 'Portal link copied. Send it to the customer.' : 'The quote is on the list.');
  return reply?.delivered === true
    ? { kind: 'success', title: 'Quote texted to the customer', description }
    : { kind: 'info', title: 'Quote ready — not sent', description };
}

/** A sign reply that claims the quote signed is an error: only the customer's typed name signs it. */
export const looksSigned = (reply: SignatureReply | null | undefined) => reply?.signed === true;

export const LOOKED_SIGNED_TOAST: ToastInput = {
  kind: 'error',
  title: 'Send for signature looked signed',
  description: 'Ruvo never marks a quote signed until the customer types their name.',
};

/** The toast after asking for a signature again. */
export function signatureToast(reply: SignatureReply | null | undefined): ToastInput {
  const detail = detailOf(reply);
  const description = detail
    ? `${detail} The customer types their name on the portal; it is not signed yet.`
    : 'Copied. The customer types their name on the portal. Not signed yet.';
  return reply?.delivered === true
    ? { kind: 'success', title: 'Texted for signature', description }
    : { kind: 'info', title: 'Portal link ready — not sent', description };
}

/** The checkout address of a payment reply, if it carries one. */
export function checkoutUrl(reply: unknown): string | null {
  const charge = reply && typeof reply === 'object' ? (reply as { charge?: unknown }).charge : undefined;
  const url = charge && typeof charge === 'object' ? (charge as { checkout_url?: unknown }).checkout_url : undefined;
  return typeof url === 'string' && url !== '' ? url : null;
}

export function invoiceToast(reply: unknown): ToastInput {
  const id = reply && typeof reply === 'object' ? (reply as { invoice_id?: unknown }).invoice_id : undefined;
  return {
    kind: 'success',
    title: 'QuickBooks invoice created',
    description: `Invoice ${typeof id === 'string' || typeof id === 'number' ? id : ''}`.trimEnd(),
  };
}

/** The failure toast of each action: the service's message, else the action's own advice. */
export const FAILURES = {
  pay: ["Couldn't start payment", 'Connect Stripe first.'],
  invoice: ["Couldn't create a QuickBooks invoice", 'Connect QuickBooks in Settings → Integrations.'],
  sign: ["Couldn't send for signature", TRY_AGAIN],
  create: ["Couldn't create the quote", TRY_AGAIN],
} as const satisfies Record<string, readonly [string, string]>;

export function failureToast(action: keyof typeof FAILURES, error: unknown): ToastInput {
  const [title, fallback] = FAILURES[action];
  return { kind: 'error', title, description: apiMessageOr(error, fallback) };
}
