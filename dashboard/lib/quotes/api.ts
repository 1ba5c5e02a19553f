// Quotes: the list, creating and sending one, and the follow-ups the owner starts from a row.
import { DASHBOARD_API as D, seg } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';
import type { NewQuoteBody } from './types';

export const QUOTES_PATH = `${D}/quotes`;
/** The names the quote rows and the dialog show: the first 200 customers. */
export const QUOTE_CUSTOMERS_PATH = `${D}/customers?limit=200`;

const quotePath = (id: string, action: string) => `${QUOTES_PATH}/${seg(id)}/${action}`;

export function quotesApi(apiFetch: ApiFetch) {
  return {
    quotes: <T = unknown>() => apiFetch<T>(QUOTES_PATH),
    createQuote: <T = unknown>(body: NewQuoteBody) => apiFetch<T>(QUOTES_PATH, post(body)),
    sendQuote: <T = unknown>(id: string) => apiFetch<T>(quotePath(id, 'send'), post()),
    requestQuotePayment: <T = unknown>(id: string) => apiFetch<T>(quotePath(id, 'pay'), post()),
    sendQuoteForSignature: <T = unknown>(id: string) => apiFetch<T>(quotePath(id, 'sign'), post()),
    createQuickbooksInvoice: <T = unknown>(quoteId: string) =>
      apiFetch<T>(`${D}/quickbooks/invoice`, post({ quote_id: quoteId })),
  };
}
