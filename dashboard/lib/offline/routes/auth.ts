// Signing in without the service, against the offline account of the deployment settings.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { documentSettings } from '../document';
import { isAbsoluteHttpUrl, type OfflineAccountSettings } from '../env';
import { asObject, trimmedText } from '../json';
import type { LocalRequest } from '../request';
import { PASSTHROUGH, route } from '../routing';

export const WRONG_CREDENTIALS = 'Wrong username or password.';
export const SESSION_LIFETIME_MS = 1_209_600_000;

function nameMatches(account: OfflineAccountSettings, name: string): boolean {
  const fold = (text: string) => (account.case_insensitive ? text.toLowerCase() : text);
  return account.usernames.some((accepted) => accepted !== '' && fold(accepted) === fold(name));
}

/** An account without names or without a password accepts nobody. */
function accepts(account: OfflineAccountSettings, name: string, password: unknown): boolean {
  if (account.password === '') return false;
  return nameMatches(account, name) && typeof password === 'string' && password === account.password;
}

export function signIn(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const name = trimmedText(body.email) ?? trimmedText(body.username);
  const account = context.config.offline_account;
  if (!account || name === null || !accepts(account, name, body.password)) context.refuse(WRONG_CREDENTIALS);
  const doc = context.documents.loadDocument();
  const email = name.includes('@') ? name : (account.usernames.find((accepted) => accepted.includes('@')) ?? name);
  return {
    token: account.token,
    expires_at: new Date(context.times.nowMs() + SESSION_LIFETIME_MS).toISOString(),
    user: {
      id: doc.client_id,
      email,
      role: 'owner',
      client_id: doc.client_id,
      created_at: doc.generated_at,
      business_name:
        trimmedText(documentSettings(doc).business_name) ??
        context.readIdentity().businessName ??
        account.business_name,
      username: name,
      mfa_enabled: false,
    },
  };
}

export function currentUser(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const identity = context.readIdentity();
  return {
    id: doc.client_id,
    email: identity.email ?? '',
    role: 'owner',
    client_id: doc.client_id,
    created_at: doc.generated_at,
    business_name: trimmedText(documentSettings(doc).business_name) ?? identity.businessName ?? null,
    username: identity.username,
    mfa_enabled: false,
  };
}

/**
 * A build without an API service has no single sign-on to discover: the offline account signs in with its
 * password. With a service configured (also while it is switched off) the question is the service's.
 */
export function discoverSso(context: BackendContext) {
  return isAbsoluteHttpUrl(context.config.api_base) ? PASSTHROUGH : { sso: false };
}

export const authRoutes: BackendArea = {
  'sign-in': [
    route('ANY', `${D}/auth/login`, signIn),
    route('GET', `${D}/me`, currentUser),
    route('POST', `${D}/auth/sso/discover`, discoverSso),
  ],
};
