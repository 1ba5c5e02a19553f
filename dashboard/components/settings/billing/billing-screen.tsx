'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { Spinner } from '@/components/auth/busy';
import { ExternalLink } from '@/components/forms/external-link';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { ConfirmDialog } from '@/components/ui/confirm-dialog';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { canManageBilling, OWNER_ONLY_BODY, OWNER_ONLY_TITLE } from '@/lib/auth';
import { BILLING_PATH, INVOICES_PATH } from '@/lib/billing/api';
import {
  CANCEL_TEXT,
  CANCELLED_TOAST,
  hasScheduledCancellation,
  invoiceRow,
  invoicesOf,
  isPaused,
  NO_PORTAL_URL,
  pausedToast,
  pauseEnd,
  planSummary,
  portalAddress,
  portalFailure,
  retentionFailure,
  subscriptionFacts,
} from '@/lib/billing/subscription';
import type { BillingOverview } from '@/lib/billing/types';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { SETTINGS_KEY, type DashboardSettings } from '@/lib/settings/types';
import { SettingsPageShell } from '../settings-page-shell';

const SHELL = { eyebrow: 'Subscription', title: 'Billing', subtitle: 'Plan, payment method, and invoices.' };
const READ_ONCE = { revalidateOnFocus: false } as const;

type Busy = 'portal' | 'pause' | 'cancel';

/** The workspace's own subscription: its plan and facts, a seasonal pause, cancelling, and its invoices. */
export function BillingScreen() {
  const allowed = canManageBilling(useUser()?.role);
  if (!allowed) {
    return (
      <SettingsPageShell {...SHELL}>
        <EmptyStateCard title={OWNER_ONLY_TITLE} description={OWNER_ONLY_BODY} />
      </SettingsPageShell>
    );
  }
  return <BillingFacts />;
}

function BillingFacts() {
  const toast = useToast();
  const record = useSWR<DashboardSettings>(SETTINGS_KEY, fetchKey, READ_ONCE);
  const overview = useSWR<BillingOverview>(BILLING_PATH, fetchKey, READ_ONCE);
  const invoices = useSWR(INVOICES_PATH, fetchKey, READ_ONCE);
  const [busy, setBusy] = useState<Busy | null>(null);
  const [confirming, setConfirming] = useState(false);

  if (!record.data) {
    return (
      <SettingsPageShell {...SHELL}>
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }

  async function run(slot: Busy, action: () => Promise<void>) {
    if (busy !== null) return;
    setBusy(slot);
    try {
      await action();
    } finally {
      setBusy(null);
    }
  }

  const openPortal = () =>
    run('portal', async () => {
      try {
        const url = portalAddress(await api.openBillingPortal(window.location.href));
        if (url) window.location.assign(url);
        else toast(NO_PORTAL_URL);
      } catch (error) {
        toast(portalFailure(error, deployment.account_page));
      }
    });

  // After a pause or a cancellation the facts are read again, so the cards that no longer apply go away.
  const pause = () =>
    run('pause', async () => {
      const until = pauseEnd();
      try {
        await api.pauseSubscription(until.toISOString());
        toast(pausedToast(until));
        void overview.mutate();
      } catch (error) {
        toast(retentionFailure('pause', error));
      }
    });

  const cancel = () =>
    run('cancel', async () => {
      try {
        await api.cancelSubscription();
        toast(CANCELLED_TOAST);
        setConfirming(false);
        void overview.mutate();
      } catch (error) {
        toast(retentionFailure('cancel', error));
      }
    });

  const plan = planSummary(record.data);
  const subscription = overview.data?.subscription ?? null;
  const rows = invoicesOf(invoices.data);
  const manage = (
    <Button kind="ghost" disabled={busy !== null} onClick={() => void openPortal()}>
      {busy === 'portal' ? (
        <>
          <Spinner />
          Opening…
        </>
      ) : (
        'Manage in Stripe'
      )}
    </Button>
  );

  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-billing" className="flex flex-col gap-4">
        <SectionCard title="Current plan">
          <div className="flex flex-col gap-3 md:flex-row md:items-center md:justify-between">
            <div className="flex flex-col gap-1">
              <p data-plan-name="" className="ruvo-serif text-heading text-ruvo-text">
                {plan.name}
              </p>
              {plan.price ? (
                <p data-plan-price="" className="text-body text-ruvo-text-secondary">
                  {plan.price}
                </p>
              ) : null}
            </div>
            <div className="flex flex-wrap items-center gap-2">
              {manage}
              <ExternalLink href={deployment.account_page}>Your account on ruvo.ai</ExternalLink>
            </div>
          </div>
        </SectionCard>

        <SectionCard title="Subscription">
          {subscription ? (
            <dl data-subscription="" className="grid gap-3 md:grid-cols-2">
              {subscriptionFacts(subscription).map(([label, value]) => (
                <div key={label} className="flex flex-col gap-1">
                  <dt className="ruvo-eyebrow">{label}</dt>
                  <dd className="text-body text-ruvo-text">{value}</dd>
                </div>
              ))}
            </dl>
          ) : (
            <p className="text-body text-ruvo-text-secondary">
              Subscription details will populate once Stripe is connected.
            </p>
          )}
        </SectionCard>

        {subscription && !isPaused(subscription) ? (
          <SectionCard title="Seasonal pause">
            <div className="flex flex-col gap-3">
              <p className="text-body text-ruvo-text-secondary">
                Slow season? Pause for up to 3 months at the reduced rate instead of cancelling.
              </p>
              <Button className="self-start" disabled={busy !== null} onClick={() => void pause()}>
                {busy === 'pause' ? 'Pausing…' : 'Pause for 3 months'}
              </Button>
            </div>
          </SectionCard>
        ) : null}

        {subscription && !hasScheduledCancellation(subscription) ? (
          <SectionCard title="Cancel subscription">
            <div className="flex flex-col gap-3">
              <p className="text-body text-ruvo-text-secondary">
                No refunds. Cancel anytime; you keep access through the end of your paid period. Prefer pause above if
                you’ll be back next season.
              </p>
              <Button kind="ghost" className="self-start" disabled={busy !== null} onClick={() => setConfirming(true)}>
                {busy === 'cancel' ? 'Cancelling…' : 'Cancel at period end'}
              </Button>
            </div>
          </SectionCard>
        ) : null}

        <SectionCard title="Payment method">
          <div className="flex flex-wrap items-center justify-between gap-3">
            <p className="text-body text-ruvo-text-secondary">No card on file</p>
            <Button kind="ghost" disabled={busy !== null} onClick={() => void openPortal()}>
              Update in Stripe
            </Button>
          </div>
        </SectionCard>

        <section aria-labelledby="invoices-heading" className="ruvo-ledger flex flex-col gap-3 p-4">
          <div className="flex flex-wrap items-center justify-between gap-2">
            <h2 id="invoices-heading" className="ruvo-eyebrow">
              Invoices
            </h2>
            {manage}
          </div>
          {rows.length === 0 ? (
            <EmptyStateCard title="No invoices yet" description="When a charge goes through, invoices show up here." />
          ) : (
            <ul className="flex flex-col">
              {rows.map((invoice) => {
                const row = invoiceRow(invoice);
                return (
                  <li
                    key={invoice.id}
                    data-invoice={invoice.id}
                    className="ruvo-ledger-row flex flex-wrap items-center gap-3 px-3 py-3"
                  >
                    <div className="flex min-w-0 flex-1 flex-col">
                      <span className="text-body font-semibold text-ruvo-text">{row.title}</span>
                      <span data-invoice-line="" className="text-label text-ruvo-text-secondary">
                        {row.line}
                      </span>
                    </div>
                    <span data-invoice-amount="" className="ruvo-tabular text-body text-ruvo-text">
                      {row.amount} {row.currency}
                    </span>
                    {row.link ? <ExternalLink href={row.link}>PDF</ExternalLink> : null}
                  </li>
                );
              })}
            </ul>
          )}
        </section>
      </div>
      <ConfirmDialog
        open={confirming}
        title="Cancel your subscription?"
        description={CANCEL_TEXT}
        confirmLabel="Cancel at period end"
        danger
        busy={busy === 'cancel'}
        onConfirm={() => void cancel()}
        onClose={() => setConfirming(false)}
      />
    </SettingsPageShell>
  );
}
