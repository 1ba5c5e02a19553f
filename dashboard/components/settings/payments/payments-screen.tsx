'use client';

import { useState, type FormEvent } from 'react';
import { SectionCard } from '@/components/ui/card';
import { PageState } from '@/components/ui/page-state';
import { Skeleton } from '@/components/ui/skeleton';
import {
  EMPTY_PAYMENTS_FORM,
  jobPaymentsWebhookUrl,
  paymentsBody,
  paymentsConfigured,
  shownUrl,
  type PaymentsForm,
} from '@/lib/billing/payments';
import { deployment } from '@/lib/deployment';
import { SettingsAdvanced } from '../settings-advanced';
import { SettingsField, SettingsInput, SettingsSecretInput } from '../settings-field';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsSaveButton } from '../settings-save-button';
import { useDashboardSettings } from '../use-dashboard-settings';
import { useSettingsSave } from '../use-settings-save';

const SHELL = {
  eyebrow: 'Money',
  title: 'Customer payments',
  subtitle: 'Charge your customers with your own Stripe account. Ruvo never takes the money.',
};

const SAVED_PLACEHOLDER = '•••••••• (saved)';
const site = deployment.web_site.replace(/\/+$/, '');

/** The business's own Stripe account, with which the service charges its customers. */
export function PaymentsScreen() {
  const { data } = useDashboardSettings();
  const settings = data?.settings;
  const [form, setForm] = useState<PaymentsForm>(EMPTY_PAYMENTS_FORM);
  const { save, saving } = useSettingsSave();
  const set = (patch: Partial<PaymentsForm>) => setForm((current) => ({ ...current, ...patch }));

  if (!data) {
    return (
      <SettingsPageShell {...SHELL}>
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }

  const configured = paymentsConfigured(settings);
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const outcome = await save(paymentsBody(form, settings), {
      success: {
        kind: 'success',
        title: 'Payments settings saved',
        description: 'Ruvo will use this Stripe account for customer charges.',
      },
      errorTitle: "Couldn't save payments settings",
      errorFallback: 'Try again in a moment.',
    });
    // Typed secrets stay after a failure, so nothing has to be pasted twice.
    if (outcome.status === 'saved') set({ job_payments_stripe_secret: '', job_payments_webhook_secret: '' });
  };

  return (
    <SettingsPageShell {...SHELL}>
      <form
        data-screen="settings-payments"
        noValidate
        className="flex flex-col gap-4"
        onSubmit={(event) => void submit(event)}
      >
        <SectionCard title="Stripe">
          <div className="flex flex-col gap-4">
            <p data-payments-status="" className="text-body text-ruvo-text-secondary">
              {configured
                ? 'Stripe is connected for this workspace. Open Advanced only if your IT person is rotating keys.'
                : 'Ask your IT or web person to paste the Stripe secret in Advanced. Success and portal URLs can stay here.'}
            </p>
            <SettingsField label="Success URL (optional)">
              <SettingsInput
                type="url"
                placeholder={`${site}/dashboard/quotes`}
                value={shownUrl(form, settings, 'job_payments_success_url')}
                onChange={(event) => set({ job_payments_success_url: event.target.value })}
              />
            </SettingsField>
            <SettingsField label="Customer portal URL" hint="Must be a static page: /portal?t=…">
              <SettingsInput
                type="url"
                placeholder={`${site}/portal`}
                value={shownUrl(form, settings, 'job_payments_portal_base_url')}
                onChange={(event) => set({ job_payments_portal_base_url: event.target.value })}
              />
            </SettingsField>
          </div>
        </SectionCard>
        <SettingsAdvanced>
          <SettingsField
            label="Stripe secret key"
            hint="Begins with sk_live_ or sk_test_. Your own Stripe account's key — never Ruvo's."
          >
            <SettingsSecretInput
              placeholder={configured ? SAVED_PLACEHOLDER : 'sk_live_… or sk_test_…'}
              value={form.job_payments_stripe_secret}
              onChange={(event) => set({ job_payments_stripe_secret: event.target.value })}
            />
          </SettingsField>
          <SettingsField label="Webhook URL" hint="Paste this as the endpoint in your Stripe account.">
            <SettingsInput
              readOnly
              value={jobPaymentsWebhookUrl(deployment.public_api_host)}
              onFocus={(event) => event.target.select()}
            />
          </SettingsField>
          <SettingsField
            label="Webhook signing secret"
            hint="From the same Stripe endpoint after you add the URL above."
          >
            <SettingsSecretInput
              placeholder={configured ? SAVED_PLACEHOLDER : 'whsec_…'}
              value={form.job_payments_webhook_secret}
              onChange={(event) => set({ job_payments_webhook_secret: event.target.value })}
            />
          </SettingsField>
        </SettingsAdvanced>
        <div className="flex justify-end">
          <SettingsSaveButton saving={saving}>Save</SettingsSaveButton>
        </div>
      </form>
      {configured ? null : (
        <PageState
          kind="empty"
          title="Payments are off until Stripe is connected"
          description="Requesting a payment without a key returns an honest error, not a fake success."
        />
      )}
      <p className="text-label text-ruvo-text-muted">
        Optional booking deposits live under Settings → Calls &amp; answering. They use this Stripe account only — never
        Ruvo&apos;s.
      </p>
    </SettingsPageShell>
  );
}
