// The payment provider's page (checkout or billing portal) as the tests serve it on the fake API: its icon is
// inline, so the browser asks for no other file once the page has gone there.
export const PAYMENT_PROVIDER_PAGE = {
  body: '<link rel="icon" href="data:,"><p>Payment provider</p>',
  headers: { 'Content-Type': 'text/html' },
};
