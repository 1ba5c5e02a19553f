// The customer payments screen's form: the business's own Stripe account, which the service charges customers with.
import type { WorkspaceSettings } from '../settings/types';

export const SECRET_KEYS = ['job_payments_stripe_secret', 'job_payments_webhook_secret'] as const;
export const URL_KEYS = ['job_payments_success_url', 'job_payments_portal_base_url'] as const;

export interface PaymentsForm {
  /** What the owner typed in each URL field; null until they type. */
  job_payments_success_url: string | null;
  job_payments_portal_base_url: string | null;
  job_payments_stripe_secret: string;
  job_payments_webhook_secret: string;
}

export const EMPTY_PAYMENTS_FORM: PaymentsForm = {
  job_payments_success_url: null,
  job_payments_portal_base_url: null,
  job_payments_stripe_secret: '',
  job_payments_webhook_secret: '',
};

export const paymentsConfigured = (settings: WorkspaceSettings | undefined) =>
  settings?.job_payments_configured === true;

const stored = (settings: WorkspaceSettings | undefined, key: string) =>
  typeof settings?.[key] === 'string' ? (settings[key] as string) : '';

/** What a URL field shows: the typed text, else the stored value. */
export const shownUrl = (form: PaymentsForm, settings: WorkspaceSettings | undefined, key: (typeof URL_KEYS)[number]) =>
  form[key] ?? stored(settings, key);

/** The save: each URL the fields show, and each secret only when one was typed. */
export function paymentsBody(form: PaymentsForm, settings: WorkspaceSettings | undefined): WorkspaceSettings {
  const body: WorkspaceSettings = {};
  for (const key of SECRET_KEYS) {
    const secret = form[key].trim();
    if (secret !== '') body[key] = secret;
  }
  for (const key of URL_KEYS) {
    const shown = shownUrl(form, settings, key).trim();
    if (shown !== '') body[key] = shown;
  }
  return body;
}

/** The webhook address the owner pastes into their Stripe account. */
export const jobPaymentsWebhookUrl = (publicApiHost: string) => `https://${publicApiHost}/v1/webhooks/job-payments`;
