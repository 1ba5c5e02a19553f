import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import {
  invoiceRow,
  pauseEnd,
  planSummary,
  portalAddress,
  portalFailure,
  retentionFailure,
  subscriptionFacts,
} from './subscription';

const NOW = Date.parse('2026-03-10T12:00:00Z');
const DAY = 86_400_000;

describe('the plan', () => {
  it.each<[string, unknown, { name: string; price: string | null }]>([
    [
      'named, priced and renewing',
      {
        client: { plan_tier: 'starter' },
        billing: {
          plan_label: 'pro plus',
          monthly_cents: 29_900,
          next_invoice_at: new Date(NOW + 3 * DAY).toISOString(),
        },
      },
      { name: 'Pro plus', price: '$299 / month · renews in 3 days' },
    ],
    ['the tier without billing', { client: { plan_tier: 'starter' } }, { name: 'Starter', price: null }],
    [
      'no renewal date',
      { billing: { plan_tier: 'growth', monthly_cents: 0 } },
      { name: 'Growth', price: '$0 / month' },
    ],
  ])('%s', (_name, record, summary) => expect(planSummary(record as never, NOW)).toEqual(summary));
});

describe('the subscription', () => {
  it('lists its facts, with the pause only when paused', () => {
    const facts = subscriptionFacts(
      {
        state: 'active',
        started_at: new Date(NOW - 40 * DAY).toISOString(),
        current_period_end: null,
        addons: ['sms', 'voice'],
      },
      NOW,
    );
    expect(facts).toEqual([
      ['Status', 'Active'],
      ['Started', '40 days ago'],
      ['Renews / ends', '—'],
      ['Add-ons', 'sms, voice'],
    ]);
    expect(
      subscriptionFacts({ state: 'paused', pause_until: new Date(NOW + 2 * DAY).toISOString() }, NOW),
    ).toContainEqual(['Paused until', 'in 2 days']);
    expect(subscriptionFacts({}, NOW)[3]).toEqual(['Add-ons', 'None']);
  });

  it.each<[string, string]>([
    ['2026-03-10T12:00:00', '2026-06-10T12:00:00'],
    ['2026-11-30T08:00:00', '2027-02-28T08:00:00'],
    ['2026-05-31T08:00:00', '2026-08-31T08:00:00'],
  ])('a pause from %s runs until %s', (from, until) => {
    expect(pauseEnd(new Date(from)).getTime()).toBe(new Date(until).getTime());
  });
});

describe('an invoice row', () => {
  it.each<[string, object, object]>([
    [
      'with both documents: the PDF',
      {
        id: 'in_1',
        number: 'A-1',
        created: (NOW - DAY) / 1000,
        status: 'paid',
        amount_paid_cents: 4_950,
        currency: 'eur',
        invoice_pdf: 'https://pdf',
        hosted_invoice_url: 'https://page',
      },
      { title: 'A-1', line: '1 day ago · paid', amount: '$50', currency: 'EUR', link: 'https://pdf' },
    ],
    [
      'without date, number, status or documents',
      { id: 'in_2' },
      { title: 'in_2', line: '— · draft', amount: '$0', currency: 'USD', link: null },
    ],
    ['the hosted page alone', { id: 'in_3', hosted_invoice_url: 'https://page' }, { link: 'https://page' }],
  ])('%s', (_name, invoice, row) => expect(invoiceRow(invoice as never, NOW)).toMatchObject(row));
});

describe('the portal and retention', () => {
  it('follows only a web address', () => {
    expect(portalAddress({ url: 'https://billing.stripe.com/p/1' })).toBe('https://billing.stripe.com/p/1');
    expect(portalAddress({ url: 'javascript:void 0' })).toBeNull();
    expect(portalAddress({})).toBeNull();
  });

  it('points to the account page when the portal fails', () => {
    expect(portalFailure(new Error('x'), 'https://ruvo.ai/account').description).toBe(
      "Couldn't reach the billing service. You can manage your card at https://ruvo.ai/account until the Stripe portal is linked.",
    );
    expect(portalFailure(new ApiError('No customer', 404), 'A').description).toMatch(/^No customer /);
  });

  it.each<['pause' | 'cancel', string, string]>([
    ['pause', 'Pause failed', "Couldn't pause the subscription."],
    ['cancel', 'Cancel failed', "Couldn't cancel the subscription."],
  ])('a failed %s', (action, title, description) => {
    expect(retentionFailure(action, null)).toEqual({ kind: 'error', title, description });
  });
});
