// Tickets: the queue, one ticket, and the team's changes to it.
import { post, withBody, type ApiFetch } from '../api/request-options';
import { ticketPath, TICKETS_PATH } from './paths';

export function ticketsApi(apiFetch: ApiFetch) {
  return {
    openTicket: <T = unknown>(summary: string) => apiFetch<T>(TICKETS_PATH, post({ summary })),
    ticket: <T = unknown>(id: string) => apiFetch<T>(ticketPath(id)),
    setTicketStatus: <T = unknown>(id: string, status: string) =>
      apiFetch<T>(ticketPath(id), withBody('PATCH', { status })),
    claimTicket: <T = unknown>(id: string) => apiFetch<T>(`${ticketPath(id)}/assign`, post({ claim: true })),
    addTicketNote: <T = unknown>(id: string, body: string) => apiFetch<T>(`${ticketPath(id)}/comment`, post({ body })),
    approveCallerMessage: <T = unknown>(id: string) => apiFetch<T>(`${ticketPath(id)}/approve`, post({})),
    skipCallerMessage: <T = unknown>(id: string) => apiFetch<T>(`${ticketPath(id)}/skip-notify`, post()),
  };
}
