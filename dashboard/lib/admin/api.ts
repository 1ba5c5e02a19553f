// The account-wide views an owner has over every business under the account.
import type { ApiFetch } from '../api/request-options';
import { ROSTER_KEY } from './roster';

export function adminApi(apiFetch: ApiFetch) {
  return {
    roster: <T = unknown>() => apiFetch<T>(ROSTER_KEY),
  };
}
