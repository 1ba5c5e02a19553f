import { describe } from 'vitest';
import { encoded, hostile, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { portalApi } from './api';

type Portal = ReturnType<typeof portalApi>;
const PUBLIC = { unauthenticated: true };

describe('the customer pages calls', () => {
  itRequestsPaths<Portal>(portalApi, [
    ['view, the token encoded', (api) => api.portalView('a b&c'), '/v1/portal?token=a%20b%26c'],
    [
      'approve, the id one segment',
      (api) => api.approvePortalQuote('t', hostile, 'Ann'),
      `/v1/portal/quotes/${encoded}/approve`,
    ],
    ['pay', (api) => api.payPortalQuote('t', 'q1'), '/v1/portal/quotes/q1/pay'],
    ['confirm', (api) => api.confirmPortalAppointment('t', 'a1'), '/v1/portal/appointments/a1/confirm'],
    ['move', (api) => api.reschedulePortalAppointment('t', 'a1', 'x'), '/v1/portal/appointments/a1/reschedule'],
    [
      'review',
      (api) => api.submitPublicReview({ token: 't', rating: 5, text: 'x', reviewer_name: 'C' }),
      '/v1/public/reviews/submit',
    ],
  ]);
  itSendsRequests<Portal>(portalApi, [
    ['the view without a session', (api) => api.portalView('t'), PUBLIC],
    [
      'approve with the typed name and consent',
      (api) => api.approvePortalQuote('t', 'q1', 'Ann Lee'),
      { method: 'POST', ...PUBLIC, json: { token: 't', typed_name: 'Ann Lee', consent: true } },
    ],
    ['pay with the token', (api) => api.payPortalQuote('t', 'q1'), { method: 'POST', ...PUBLIC, json: { token: 't' } }],
    [
      'move to a time',
      (api) => api.reschedulePortalAppointment('t', 'a1', '2026-04-02T09:30:00.000Z'),
      { method: 'POST', ...PUBLIC, json: { token: 't', starts_at: '2026-04-02T09:30:00.000Z' } },
    ],
    [
      'review',
      (api) => api.submitPublicReview({ token: 't', rating: 3, text: 'x', reviewer_name: 'C' }),
      { method: 'POST', ...PUBLIC, json: { token: 't', rating: 3, text: 'x', reviewer_name: 'C' } },
    ],
  ]);
});
