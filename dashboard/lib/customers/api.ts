// The customer list.
import { DASHBOARD_API as D } from '../api/paths';
import { type ApiFetch } from '../api/request-options';

export function customersApi(apiFetch: ApiFetch) {
  return {
    customers: <T = unknown>() => apiFetch<T>(`${D}/customers`),
  };
}
