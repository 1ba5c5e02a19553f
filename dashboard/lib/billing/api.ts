// The subscription screens' calls: the plan's facts, its invoices, the payment provider's portal, pausing and
// cancelling.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

export const BILLING_PATH = `${D}/billing`;
export const INVOICES_PATH = `${D}/billing/invoices`;

export function billingApi(apiFetch: ApiFetch) {
  return {
    billingOverview: <T = unknown>() => apiFetch<T>(BILLING_PATH),
    billingInvoices: <T = unknown>() => apiFetch<T>(INVOICES_PATH),
    openBillingPortal: <T = unknown>(returnUrl: string) =>
      apiFetch<T>(`${BILLING_PATH}/portal`, post({ return_url: returnUrl })),
    pauseSubscription: <T = unknown>(until: string) => apiFetch<T>(`${BILLING_PATH}/retention/pause`, post({ until })),
    cancelSubscription: <T = unknown>() =>
      apiFetch<T>(`${BILLING_PATH}/retention/cancel`, post({ reason: 'operator_requested', immediate: false })),
  };
}
