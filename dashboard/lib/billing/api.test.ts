import { describe } from 'vitest';
import { D, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { billingApi } from './api';

type Billing = ReturnType<typeof billingApi>;

describe('the billing calls', () => {
  itRequestsPaths<Billing>(billingApi, [
    ['overview', (api) => api.billingOverview(), `${D}/billing`],
    ['invoices', (api) => api.billingInvoices(), `${D}/billing/invoices`],
    ['portal', (api) => api.openBillingPortal('x'), `${D}/billing/portal`],
    ['pause', (api) => api.pauseSubscription('x'), `${D}/billing/retention/pause`],
    ['cancel', (api) => api.cancelSubscription(), `${D}/billing/retention/cancel`],
  ]);
  itSendsRequests<Billing>(billingApi, [
    [
      'portal back to the page',
      (api) => api.openBillingPortal('app://localhost/b'),
      { method: 'POST', json: { return_url: 'app://localhost/b' } },
    ],
    [
      'pause until',
      (api) => api.pauseSubscription('2026-06-10T12:00:00.000Z'),
      { method: 'POST', json: { until: '2026-06-10T12:00:00.000Z' } },
    ],
    [
      'cancel at period end',
      (api) => api.cancelSubscription(),
      { method: 'POST', json: { reason: 'operator_requested', immediate: false } },
    ],
  ]);
});
