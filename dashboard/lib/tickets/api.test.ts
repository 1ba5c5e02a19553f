import { describe, expect, it } from 'vitest';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests, recordingFetch } from '../testing/api-calls';
import { ticketsApi } from './api';

describe('values in request paths', () => {
  itRequestsPaths(ticketsApi, [
    ['ticket', (api) => api.ticket(hostile), `${D}/tickets/${encoded}`],
    ['setTicketStatus', (api) => api.setTicketStatus(hostile, 'open'), `${D}/tickets/${encoded}`],
    ['claimTicket', (api) => api.claimTicket(hostile), `${D}/tickets/${encoded}/assign`],
    ['addTicketNote', (api) => api.addTicketNote(hostile, 'x'), `${D}/tickets/${encoded}/comment`],
    ['approveCallerMessage', (api) => api.approveCallerMessage(hostile), `${D}/tickets/${encoded}/approve`],
    ['skipCallerMessage', (api) => api.skipCallerMessage(hostile), `${D}/tickets/${encoded}/skip-notify`],
  ]);
});

describe('request bodies', () => {
  itSendsRequests(ticketsApi, [
    ['openTicket', (api) => api.openTicket('No heat'), { method: 'POST', json: { summary: 'No heat' } }],
    [
      'setTicketStatus',
      (api) => api.setTicketStatus('t1', 'waiting'),
      { method: 'PATCH', json: { status: 'waiting' } },
    ],
    ['claimTicket', (api) => api.claimTicket('t1'), { method: 'POST', json: { claim: true } }],
    [
      'addTicketNote',
      (api) => api.addTicketNote('t1', 'Called back'),
      { method: 'POST', json: { body: 'Called back' } },
    ],
    ['approveCallerMessage', (api) => api.approveCallerMessage('t1'), { method: 'POST', json: {} }],
  ]);

  it('withholds a caller message without a body', async () => {
    const { apiFetch, calls } = recordingFetch();
    await ticketsApi(apiFetch).skipCallerMessage('t1');
    expect(calls[0].options).toEqual({ method: 'POST' });
  });
});
