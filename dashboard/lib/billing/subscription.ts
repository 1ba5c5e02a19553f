// What the billing screen shows of the plan, the subscription and the invoices, and the times it sends.
import { apiMessageOr } from '../api/errors';
import { cents, money, relativeTime } from '../format';
import type { DashboardSettings } from '../settings/types';
import type { ToastInput } from '../toasts';
import { webAddress } from '../web-address';
import type { Invoice, Subscription } from './types';

const capitalised = (text: string) => (text === '' ? text : text[0].toUpperCase() + text.slice(1));

/** The plan's name, and its monthly price with the renewal when the record carries billing. */
export function planSummary(record: DashboardSettings | undefined, now = Date.now()) {
  const billing = record?.billing ?? null;
  const name = capitalised(billing?.plan_label || record?.client?.plan_tier || billing?.plan_tier || '');
  if (!billing) return { name, price: null };
  const renews = billing.next_invoice_at ? ` · renews ${relativeTime(billing.next_invoice_at, now)}` : '';
  return { name, price: `${cents(billing.monthly_cents ?? 0)} / month${renews}` };
}

export const isPaused = (subscription: Subscription) =>
  typeof subscription.pause_until === 'string' && subscription.pause_until !== '';
export const hasScheduledCancellation = (subscription: Subscription) =>
  typeof subscription.cancellation_scheduled_at === 'string' && subscription.cancellation_scheduled_at !== '';

/** The subscription's facts, in the order shown. */
export function subscriptionFacts(subscription: Subscription, now = Date.now()): [string, string][] {
  const facts: [string, string][] = [
    ['Status', capitalised(subscription.state ?? '')],
    ['Started', relativeTime(subscription.started_at, now)],
    ['Renews / ends', relativeTime(subscription.current_period_end, now)],
    [
      'Add-ons',
      Array.isArray(subscription.addons) && subscription.addons.length > 0 ? subscription.addons.join(', ') : 'None',
    ],
  ];
  if (isPaused(subscription)) facts.push(['Paused until', relativeTime(subscription.pause_until, now)]);
  return facts;
}

/** Three calendar months from now: the end of a seasonal pause. */
export function pauseEnd(now: Date = new Date()): Date {
  const end = new Date(now);
  const day = end.getDate();
  end.setMonth(end.getMonth() + 3);
  // A month without that day (31 May + 3 months) ends on the last day of the month instead of spilling over.
  if (end.getDate() !== day) end.setDate(0);
  return end;
}

/** One invoice row: its name, when and how it stands, the amount, the currency and its document. */
export function invoiceRow(invoice: Invoice, now = Date.now()) {
  const when =
    typeof invoice.created === 'number' && Number.isFinite(invoice.created)
      ? relativeTime(invoice.created * 1000, now)
      : '—';
  const link = webAddress(invoice.invoice_pdf) ?? webAddress(invoice.hosted_invoice_url);
  return {
    title: invoice.number || invoice.id,
    line: `${when} · ${invoice.status || 'draft'}`,
    amount: money(invoice.amount_paid_cents ?? 0, { fromCents: true }),
    currency: (invoice.currency || 'usd').toUpperCase(),
    link,
  };
}

export const invoicesOf = (reply: unknown): Invoice[] => {
  const list = reply && typeof reply === 'object' ? (reply as { invoices?: unknown }).invoices : undefined;
  return Array.isArray(list)
    ? list.filter((entry): entry is Invoice => !!entry && typeof entry === 'object' && typeof entry.id === 'string')
    : [];
};

/** The portal's address in a reply; only a web address is followed. */
export const portalAddress = (reply: unknown): string | null =>
  webAddress(reply && typeof reply === 'object' ? (reply as { url?: unknown }).url : undefined);

export const NO_PORTAL_URL: ToastInput = {
  kind: 'error',
  title: "Couldn't open billing portal",
  description: "Stripe didn't return a URL.  Try again in a moment.",
};

export function portalFailure(error: unknown, accountPage: string): ToastInput {
  const reason = apiMessageOr(error, "Couldn't reach the billing service.");
  return {
    kind: 'error',
    title: "Couldn't open billing portal",
    description: `${reason} You can manage your card at ${accountPage} until the Stripe portal is linked.`,
  };
}

export const pausedToast = (until: Date, locale?: string): ToastInput => ({
  kind: 'success',
  title: 'Subscription paused',
  description: `Paused until ${until.toLocaleDateString(locale)}. You'll be billed the seasonal rate.`,
});

export const CANCEL_TEXT =
  'No refunds. Cancel anytime; you keep access through the end of your paid period. You can undo from Manage billing.';

export const CANCELLED_TOAST: ToastInput = {
  kind: 'success',
  title: 'Cancellation scheduled',
  description:
    'Your plan stays active until the period ends. No refunds. Cancel anytime; you keep access through the end of your paid period. Use Manage billing if you need to undo.',
};

export const retentionFailure = (action: 'pause' | 'cancel', error: unknown): ToastInput =>
  action === 'pause'
    ? { kind: 'error', title: 'Pause failed', description: apiMessageOr(error, "Couldn't pause the subscription.") }
    : { kind: 'error', title: 'Cancel failed', description: apiMessageOr(error, "Couldn't cancel the subscription.") };
