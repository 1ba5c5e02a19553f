// Sign-in and the signed-in account: password, one-time codes, single sign-on, the profile.
import type { ApiRequestOptions } from '../api/client';
import { DASHBOARD_API as D } from '../api/paths';
import { post, withBody, type ApiFetch, type Json } from '../api/request-options';

/** Sign-in calls never fall back to the offline sign-in when the network fails: a real account is not a demo one. */
const SIGN_IN: ApiRequestOptions = { unauthenticated: true, requireNetwork: true };

export function authApi(apiFetch: ApiFetch) {
  return {
    login: <T = unknown>(email: string, password: string) =>
      apiFetch<T>(`${D}/auth/login`, post({ email, password }, SIGN_IN)),
    discoverSso: <T = unknown>(email: string) => apiFetch<T>(`${D}/auth/sso/discover`, post({ email }, SIGN_IN)),
    completeSso: <T = unknown>(ticket: string) => apiFetch<T>(`${D}/auth/sso/complete`, post({ ticket }, SIGN_IN)),
    completeMfaLogin: <T = unknown>(mfaToken: string, code: string) =>
      apiFetch<T>(`${D}/auth/login/mfa`, post({ mfa_token: mfaToken, code }, SIGN_IN)),
    enrollMfa: <T = unknown>(mfaToken?: string) =>
      apiFetch<T>(`${D}/auth/mfa/enroll`, mfaToken ? post({ mfa_token: mfaToken }, SIGN_IN) : post({})),
    confirmMfa: <T = unknown>(code: string, mfaToken?: string) =>
      apiFetch<T>(`${D}/auth/mfa/confirm`, mfaToken ? post({ code, mfa_token: mfaToken }, SIGN_IN) : post({ code })),
    disableMfa: <T = unknown>(password: string, code: string) =>
      apiFetch<T>(`${D}/auth/mfa/disable`, post({ password, code })),
    logout: <T = unknown>() => apiFetch<T>(`${D}/auth/logout`, post(undefined, { ignoreUnauthorized: true })),
    refreshSession: <T = unknown>(opts: { ignoreUnauthorized?: boolean } = {}) =>
      apiFetch<T>(`${D}/auth/refresh`, post(undefined, opts.ignoreUnauthorized ? { ignoreUnauthorized: true } : {})),
    getSsoSettings: <T = unknown>() => apiFetch<T>(`${D}/settings/sso`),
    putSsoSettings: <T = unknown>(body: Json) => apiFetch<T>(`${D}/settings/sso`, withBody('PUT', body)),
    testSso: <T = unknown>() => apiFetch<T>(`${D}/settings/sso/test`, post()),
    me: <T = unknown>(options?: ApiRequestOptions) => apiFetch<T>(`${D}/me`, options),
    updateProfile: <T = unknown>(body: Json) => apiFetch<T>(`${D}/me`, withBody('PATCH', body)),
    changePassword: <T = unknown>(body: Json) => apiFetch<T>(`${D}/me/password`, post(body)),
  };
}
