import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import {
  afterCreate,
  checkoutUrl,
  chooseService,
  createdId,
  createdToast,
  customerNames,
  EMPTY_DRAFT,
  failureToast,
  invoiceToast,
  newQuoteBody,
  priceList,
  quoteFacts,
  quotesOf,
  signatureToast,
  type QuoteDraft,
} from './quote-rules';
import type { Quote } from './types';

const draft = (patch: Partial<QuoteDraft>): QuoteDraft => ({ ...EMPTY_DRAFT, customerId: 'c1', ...patch });

describe('a quote row', () => {
  it.each<[string, Quote, string]>([
    ['status and whole dollars', { id: 'q', status: 'sent', total_cents: 123_456 }, 'sent · $1,235'],
    [
      'from a conversation, signed',
      { id: 'q', status: 'approved', source: 'conversation', total_cents: 5000, approved_name: 'Ann Lee' },
      'approved · from conversation · $50 · signed Ann Lee',
    ],
    ['another source is not named', { id: 'q', status: 'sent', source: 'manual', total_cents: 0 }, 'sent · $0'],
  ])('%s', (_name, quote, facts) => expect(quoteFacts(quote)).toBe(facts));

  it('names customers from the book and keeps only quotes with an id', () => {
    const names = customerNames({ customers: [{ id: 'c1', name: 'Ann' }, { id: 'c2', name: ' ' }, { name: 'x' }] });
    expect([...names]).toEqual([
      ['c1', 'Ann'],
      ['c2', 'c2'],
    ]);
    expect(customerNames(null).size).toBe(0);
    expect(quotesOf({ quotes: [{ id: 'a' }, null, { total_cents: 1 }] })).toEqual([{ id: 'a' }]);
  });
});

describe('the new-quote dialog', () => {
  const services = priceList([
    { name: 'Drain', price_cents: 14950 },
    'Inspection',
    { name: 'Heater', price_cents: 90000 },
  ]);

  it('lists the priced and unpriced services', () => {
    expect(services.map((entry) => entry.label)).toEqual(['Drain · $149.50', 'Inspection · no price', 'Heater · $900']);
  });

  it.each<[string, string, Partial<QuoteDraft>]>([
    ['a priced service fills the description and price', 'Drain', { description: 'Drain', unitPrice: '149.50' }],
    ['an unpriced one keeps the price', 'Inspection', { description: 'Inspection', unitPrice: '7' }],
    ['the custom line clears only the choice', '', { description: 'old', unitPrice: '7', serviceName: '' }],
  ])('%s', (_name, choice, expected) => {
    const next = chooseService(draft({ description: 'old', unitPrice: '7' }), choice, services);
    expect(next).toMatchObject(expected);
  });

  it.each<[string, Partial<QuoteDraft>, unknown]>([
    ['no customer', { customerId: '', description: 'x' }, null],
    [
      'by service name only',
      { serviceName: 'Drain', quantity: '3', unitPrice: '5' },
      { customer_id: 'c1', service_names: ['Drain'] },
    ],
    ['custom line with an empty description', { description: '  ' }, null],
    [
      'custom line in cents',
      { description: ' Fix leak ', quantity: '2', unitPrice: '12.5' },
      { customer_id: 'c1', lines: [{ description: 'Fix leak', quantity: 2, unit_cents: 1250 }] },
    ],
    ['a price that is no number', { description: 'x', unitPrice: 'abc' }, null],
    ['a blank price', { description: 'x', unitPrice: ' ' }, null],
    ['a quantity below 1', { description: 'x', quantity: '0' }, null],
    ['a quantity with a fraction', { description: 'x', quantity: '1.5' }, null],
  ])('%s', (_name, patch, body) => expect(newQuoteBody(draft(patch))).toEqual(body));

  it('starts over with the description and the service, keeping the rest', () => {
    expect(afterCreate(draft({ serviceName: 'Drain', description: 'Drain', quantity: '2', unitPrice: '9' }))).toEqual(
      draft({ quantity: '2', unitPrice: '9' }),
    );
  });

  it('refuses a created reply without an id', () => {
    expect(createdId({ id: 'q9' })).toBe('q9');
    expect(() => createdId({})).toThrow();
  });
});

describe('the toasts', () => {
  it.each<[string, unknown, unknown]>([
    [
      'texted',
      { delivered: true, delivery_detail: 'Texted to +1 555.' },
      ['success', 'Quote texted to the customer', 'Texted to +1 555.'],
    ],
    [
      'a link, not texted',
      { delivered: false, portal_url: 'https://p' },
      ['info', 'Quote ready — not sent', 'Portal link copied. Send it to the customer.'],
    ],
    ['nothing', {}, ['info', 'Quote ready — not sent', 'The quote is on the list.']],
  ])('after a create: %s', (_name, reply, expected) => {
    const toast = createdToast(reply as never);
    expect([toast.kind, toast.title, toast.description]).toEqual(expected);
  });

  it.each<[string, unknown, unknown]>([
    [
      'texted with a detail',
      { delivered: true, delivery_detail: 'Sent by SMS.' },
      [
        'success',
        'Texted for signature',
        'Sent by SMS. The customer types their name on the portal; it is not signed yet.',
      ],
    ],
    [
      'not texted',
      { delivered: false },
      ['info', 'Portal link ready — not sent', 'Copied. The customer types their name on the portal. Not signed yet.'],
    ],
  ])('after asking for a signature: %s', (_name, reply, expected) => {
    const toast = signatureToast(reply as never);
    expect([toast.kind, toast.title, toast.description]).toEqual(expected);
  });

  it('uses the service message, else the action advice', () => {
    expect(failureToast('pay', new ApiError('Stripe key revoked', 400)).description).toBe('Stripe key revoked');
    expect(failureToast('pay', new Error('x')).description).toBe('Connect Stripe first.');
    expect(failureToast('invoice', new ApiError(' ', 500)).description).toBe(
      'Connect QuickBooks in Settings → Integrations.',
    );
  });

  it('reads the checkout address and the invoice id', () => {
    expect(checkoutUrl({ charge: { checkout_url: 'https://pay' } })).toBe('https://pay');
    expect(checkoutUrl({ charge: null })).toBeNull();
    expect(invoiceToast({ invoice_id: 42 }).description).toBe('Invoice 42');
  });
});
