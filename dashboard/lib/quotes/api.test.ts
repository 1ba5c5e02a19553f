import { describe } from 'vitest';
import { D, encoded, hostile, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import { quotesApi } from './api';

type Quotes = ReturnType<typeof quotesApi>;

describe('the quotes calls', () => {
  itRequestsPaths<Quotes>(quotesApi, [
    ['list', (api) => api.quotes(), `${D}/quotes`],
    ['send, the id one segment', (api) => api.sendQuote(hostile), `${D}/quotes/${encoded}/send`],
    ['payment', (api) => api.requestQuotePayment('q1'), `${D}/quotes/q1/pay`],
    ['signature', (api) => api.sendQuoteForSignature('q 1'), `${D}/quotes/q%201/sign`],
    ['invoice', (api) => api.createQuickbooksInvoice('q1'), `${D}/quickbooks/invoice`],
  ]);
  itSendsRequests<Quotes>(quotesApi, [
    [
      'create by service name',
      (api) => api.createQuote({ customer_id: 'c1', service_names: ['Drain'] }),
      { method: 'POST', json: { customer_id: 'c1', service_names: ['Drain'] } },
    ],
    ['send with no body', (api) => api.sendQuote('q1'), { method: 'POST' }],
    ['invoice for the quote', (api) => api.createQuickbooksInvoice('q1'), { method: 'POST', json: { quote_id: 'q1' } }],
  ]);
});
