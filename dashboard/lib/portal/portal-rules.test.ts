import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import {
  canPay,
  canSign,
  certificateLines,
  checkoutAddress,
  linkToken,
  localTimeToIso,
  portalFailure,
  portalView,
  quoteHeading,
  quoteItems,
  reviewBody,
} from './portal-rules';

describe('the link token', () => {
  it.each<[string, string]>([
    ['?t=abc', 'abc'],
    ['?t=%20abc%20', 'abc'],
    ['?t=%20', ''],
    ['', ''],
  ])('%s reads %j', (search, token) => expect(linkToken(new URLSearchParams(search))).toBe(token));
});

describe('a portal quote', () => {
  it.each<[string, boolean, boolean]>([
    ['sent', true, true],
    ['approved', false, true],
    ['paid', false, false],
  ])('%s: sign %s, pay %s', (status, sign, pay) => {
    expect([canSign({ id: 'q', status }), canPay({ id: 'q', status })]).toEqual([sign, pay]);
  });

  it('heads the card with status and whole dollars and lists its lines', () => {
    const quote = { id: 'q', status: 'sent', total_cents: 48_050, lines: [{ quantity: 2, description: 'Valve' }] };
    expect(quoteHeading(quote)).toBe('Quote · sent · $481');
    expect(quoteItems(quote)).toEqual(['2 × Valve']);
  });

  it.each<[string, unknown, string[] | null]>([
    ['unsigned', { signed: false, signer_name: 'A' }, null],
    ['none', null, null],
    [
      'signed in full',
      { signed: true, signer_name: 'Ann Lee', signed_at: '2026-03-01T10:00:00Z', document_hash: 'ab12' },
      ['Signed by Ann Lee', '2026-03-01T10:00:00Z', 'Hash ab12', 'Method: typed name on Ruvo (not DocuSign).'],
    ],
    [
      'signed, no time or hash',
      { signed: true, signer_name: 'Ann' },
      ['Signed by Ann', 'Method: typed name on Ruvo (not DocuSign).'],
    ],
  ])('certificate %s', (_name, certificate, lines) => expect(certificateLines(certificate as never)).toEqual(lines));

  it('takes a reply that is no object as an invalid link and drops entries without an id', () => {
    expect(portalView(null)).toBeNull();
    expect(portalView('nope')).toBeNull();
    expect(portalView({ business_name: 'B', quotes: [{ id: 'q' }, {}], appointments: 'x' })).toEqual({
      business_name: 'B',
      quotes: [{ id: 'q' }],
      appointments: [],
    });
  });
});

describe('what the portal sends and follows', () => {
  it('converts a local time to an ISO time stamp, and nothing to nothing', () => {
    expect(localTimeToIso('2026-04-02T09:30')).toBe(new Date(2026, 3, 2, 9, 30).toISOString());
    expect(localTimeToIso('')).toBeNull();
    expect(localTimeToIso('soon')).toBeNull();
  });

  it.each<[unknown, string | null]>([
    [{ checkout_url: 'https://checkout.stripe.com/c/1' }, 'https://checkout.stripe.com/c/1'],
    [{ checkout_url: 'javascript:alert(1)' }, null],
    [{ checkout_url: '/relative' }, null],
    [{}, null],
  ])('checkout %j', (reply, url) => expect(checkoutAddress(reply)).toBe(url));

  it('uses the service message, else the action text', () => {
    expect(portalFailure('approve', new ApiError('Name does not match', 400))).toEqual({
      kind: 'error',
      title: "Couldn't approve",
      description: 'Name does not match',
    });
    expect(portalFailure('pay', new Error('x')).description).toBe('The business still needs to connect Stripe.');
  });
});

describe('a review', () => {
  it.each<[string, { name: string; rating: number; text: string }, unknown]>([
    [
      'a blank name is the customer',
      { name: '  ', rating: 4, text: ' Great job ' },
      { token: 't', rating: 4, text: 'Great job', reviewer_name: 'Customer' },
    ],
    [
      'a name is trimmed',
      { name: ' Ann ', rating: 5, text: 'Ok' },
      { token: 't', rating: 5, text: 'Ok', reviewer_name: 'Ann' },
    ],
    ['an empty text sends nothing', { name: 'Ann', rating: 5, text: '   ' }, null],
  ])('%s', (_name, draft, body) => expect(reviewBody('t', draft)).toEqual(body));
});
