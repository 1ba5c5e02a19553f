// The customer book: the list, adding a customer, and the workspace's locations to file them under.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch, type Json } from '../api/request-options';

export function customersApi(apiFetch: ApiFetch) {
  return {
    customers: <T = unknown>() => apiFetch<T>(`${D}/customers`),
    createCustomer: <T = unknown>(body: Json) => apiFetch<T>(`${D}/customers`, post(body)),
    locations: <T = unknown>() => apiFetch<T>(`${D}/locations`),
  };
}
