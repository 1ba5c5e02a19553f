// The customer book: the list with its summary, and adding a customer.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { documentList } from '../document';
import { asObject, numberOr, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';

const DEFAULT_PAGE = 50;

const tagged = (customer: JsonObject, tag: string) => Array.isArray(customer.tags) && customer.tags.includes(tag);

export function listCustomers(context: BackendContext) {
  const customers = documentList(context.documents.loadDocument(), 'customers');
  return {
    customers,
    total: customers.length,
    limit: customers.length > 0 ? customers.length : DEFAULT_PAGE,
    offset: 0,
    summary: {
      total: customers.length,
      vip: customers.filter((customer) => tagged(customer, 'vip')).length,
      new_lead: customers.filter((customer) => tagged(customer, 'new_lead')).length,
      lifetime_value_cents: customers.reduce((sum, customer) => sum + numberOr(customer.lifetime_value_cents, 0), 0),
    },
  };
}

/** A new customer goes first in the book; the reply is the customer as stored. */
export function createCustomer(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const doc = context.documents.loadDocument();
  const given = (key: string) => (body[key] === undefined ? null : body[key]);
  const customer: JsonObject = {
    id: typeof body.id === 'string' && body.id !== '' ? body.id : context.ids.customerId(),
    client_id: doc.client_id,
    name: trimmedText(body.name) ?? 'New customer',
    phone: typeof body.phone === 'string' ? body.phone.trim() : '',
    ...(typeof body.email === 'string' ? { email: body.email.trim() } : {}),
    tags: Array.isArray(body.tags) ? body.tags : ['new_lead'],
    last_interaction: context.times.nowIso(),
    lifetime_value_cents: numberOr(body.lifetime_value_cents, 0),
    visits: numberOr(body.visits, 0),
    last_service: given('last_service'),
    last_service_at: given('last_service_at'),
    notes: typeof body.notes === 'string' ? body.notes : '',
  };
  context.documents.patchDocument('customers', [customer, ...documentList(doc, 'customers')]);
  return customer;
}

export const customerRoutes: BackendArea = {
  'customer-work': [route('GET', `${D}/customers`, listCustomers)],
  'create-work': [route('POST', `${D}/customers`, createCustomer)],
};
