// The ticketing settings' calls: the helpdesk connection, its test, and e-mailing the set-up steps.
import { post, withBody, type ApiFetch, type Json } from '../api/request-options';
import { CONNECTION_KEY } from './ticketing';

export function ticketingApi(apiFetch: ApiFetch) {
  return {
    ticketingConnection: <T = unknown>() => apiFetch<T>(CONNECTION_KEY),
    saveTicketingConnection: <T = unknown>(body: Json) => apiFetch<T>(CONNECTION_KEY, withBody('PUT', body)),
    testTicketingConnection: <T = unknown>() => apiFetch<T>(`${CONNECTION_KEY}/test`, post()),
    shareTicketingSteps: <T = unknown>(provider: string, itEmail: string) =>
      apiFetch<T>(`${CONNECTION_KEY}/share-steps`, post({ provider, it_email: itEmail })),
  };
}
