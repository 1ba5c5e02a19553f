// The plan and invoices as the billing screens show them offline, and customer payments, which need the service.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { asObject } from '../json';
import { route } from '../routing';

export const PAYMENTS_NEED_STRIPE =
  'Connect your Stripe key in Settings → Payments. Offline mode cannot take customer payments.';

export function billingSummary(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const billing = asObject(doc.billing);
  return {
    client_id: doc.client_id,
    plan_tier: billing.plan_tier,
    plan_label: billing.plan_display,
    status: 'comp',
    source: 'local',
    monthly_cents: 0,
    total_cents: 0,
    line_items: [
      { id: `plan-${String(billing.plan_tier)}`, label: billing.plan_display, amount_cents: 0, kind: 'plan' },
    ],
    next_invoice_at: context.times.hoursFromNow(720),
    invoices: [
      {
        id: 'demo-inv-1',
        amount_cents: 0,
        status: 'paid',
        created_at: context.times.hoursFromNow(-720),
        hosted_url: null,
      },
    ],
    portal_url: null,
    fetched_at: context.times.nowIso(),
  };
}

export function billingPortal(context: BackendContext): never {
  return context.refuse(
    `Manage your subscription at ${context.config.account_page} -- the desktop app doesn't carry Stripe credentials.`,
  );
}

export const billingRoutes: BackendArea = {
  'settings-billing-mode': [route('GET', `${D}/billing`, billingSummary)],
  charges: [
    route('GET', `${D}/charges`, () => ({ charges: [] })),
    route<BackendContext>('ANY', `${D}/charges`, (context) => context.refuse(PAYMENTS_NEED_STRIPE)),
  ],
  people: [
    route('GET', `${D}/billing/invoices`, () => ({ available: false, invoices: [] })),
    route('POST', `${D}/billing/portal`, billingPortal),
  ],
};
