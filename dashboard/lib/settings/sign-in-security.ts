// Sign-in security: the authenticator enrolment's replies, and the single sign-on form with the body it saves.
import type { AuthUser } from '../auth/store';

export const SSO_KEY = '/v1/dashboard/settings/sso';

export type SsoProvider = 'saml' | 'oidc';
export const SSO_PROVIDERS: readonly { value: SsoProvider; label: string }[] = [
  { value: 'saml', label: 'SAML 2.0' },
  { value: 'oidc', label: 'OIDC (Okta, Entra ID, Google Workspace)' },
];

export const SSO_ROLES = ['agent', 'manager', 'billing_admin', 'read_only'] as const;
export type SsoRole = (typeof SSO_ROLES)[number];

export interface SsoRecord {
  provider_type: SsoProvider;
  allowed_email_domains: string[];
  default_role: SsoRole;
  enforce_sso: boolean;
  saml_metadata_url: string;
  oidc_issuer: string;
  oidc_client_id: string;
  oidc_client_secret_set: boolean;
  configured: boolean;
  metadata_url: string;
  acs_url: string;
  oidc_redirect_uri: string;
}

/** What the owner edits; the XML and the secret start empty and are sent only when typed. */
export interface SsoForm {
  provider_type: SsoProvider;
  domains: string;
  default_role: SsoRole;
  enforce_sso: boolean;
  saml_metadata_url: string;
  saml_metadata_xml: string;
  oidc_issuer: string;
  oidc_client_id: string;
  oidc_client_secret: string;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** An unknown provider reads as SAML, an unknown default role as agent. */
export function ssoRecord(value: unknown): SsoRecord {
  const o = isObject(value) ? value : {};
  return {
    provider_type: o.provider_type === 'oidc' ? 'oidc' : 'saml',
    allowed_email_domains: Array.isArray(o.allowed_email_domains)
      ? o.allowed_email_domains.filter((d): d is string => typeof d === 'string')
      : [],
    default_role: (SSO_ROLES as readonly unknown[]).includes(o.default_role) ? (o.default_role as SsoRole) : 'agent',
    enforce_sso: o.enforce_sso === true,
    saml_metadata_url: text(o.saml_metadata_url),
    oidc_issuer: text(o.oidc_issuer),
    oidc_client_id: text(o.oidc_client_id),
    oidc_client_secret_set: o.oidc_client_secret_set === true,
    configured: o.configured === true,
    metadata_url: text(o.metadata_url),
    acs_url: text(o.acs_url),
    oidc_redirect_uri: text(o.oidc_redirect_uri),
  };
}

export const EMPTY_SSO_FORM: SsoForm = {
  provider_type: 'saml',
  domains: '',
  default_role: 'agent',
  enforce_sso: false,
  saml_metadata_url: '',
  saml_metadata_xml: '',
  oidc_issuer: '',
  oidc_client_id: '',
  oidc_client_secret: '',
};

/** The form as a loaded record fills it: the write-only fields start empty. */
export const ssoFormFrom = (record: SsoRecord): SsoForm => ({
  provider_type: record.provider_type,
  domains: record.allowed_email_domains.join(', '),
  default_role: record.default_role,
  enforce_sso: record.enforce_sso,
  saml_metadata_url: record.saml_metadata_url,
  saml_metadata_xml: '',
  oidc_issuer: record.oidc_issuer,
  oidc_client_id: record.oidc_client_id,
  oidc_client_secret: '',
});

/** The domains typed, split at commas and blanks, trimmed, lower-cased, empty pieces dropped. */
export const emailDomains = (typed: string) =>
  typed
    .split(/[,\s]+/)
    .map((piece) => piece.trim().toLowerCase())
    .filter((piece) => piece !== '');

/** The PUT body: only the chosen provider's fields; the XML, the metadata address and the secret only when typed. */
export function ssoBody(form: SsoForm): Record<string, unknown> {
  const body: Record<string, unknown> = {
    provider_type: form.provider_type,
    allowed_email_domains: emailDomains(form.domains),
    default_role: form.default_role,
    enforce_sso: form.enforce_sso,
  };
  if (form.provider_type === 'saml') {
    if (form.saml_metadata_xml.trim() !== '') body.saml_metadata_xml = form.saml_metadata_xml;
    if (form.saml_metadata_url.trim() !== '') body.saml_metadata_url = form.saml_metadata_url.trim();
  } else {
    body.oidc_issuer = form.oidc_issuer.trim();
    body.oidc_client_id = form.oidc_client_id.trim();
    if (form.oidc_client_secret !== '') body.oidc_client_secret = form.oidc_client_secret;
  }
  return body;
}

/** The XML is needed only for a first SAML provider given no metadata address. */
export const samlXmlRequired = (form: SsoForm, configured: boolean) =>
  !configured && form.saml_metadata_url.trim() === '';

export interface SsoTestResult {
  ok: boolean;
  provider_type: string;
  error: string;
}

export function ssoTestToast(value: unknown) {
  const o = isObject(value) ? value : {};
  if (o.ok === true) {
    return {
      kind: 'success',
      title: 'Connection looks good',
      description: `Reached the ${text(o.provider_type)} identity provider.`,
    } as const;
  }
  return { kind: 'error', title: 'Connection failed', description: text(o.error) || undefined } as const;
}

export interface Enrolment {
  qr_svg: string;
  secret: string;
}

export function enrolment(value: unknown): Enrolment {
  const o = isObject(value) ? value : {};
  return { qr_svg: text(o.qr_svg), secret: text(o.secret) };
}

/** The recovery codes a confirmed enrolment gives, and the updated user when the service sends one. */
export function confirmedEnrolment(value: unknown): { codes: string[]; user: AuthUser | null } {
  const o = isObject(value) ? value : {};
  const codes = Array.isArray(o.recovery_codes)
    ? o.recovery_codes.filter((c): c is string => typeof c === 'string')
    : [];
  return { codes, user: returnedUser(o) };
}

/** A reply's `user` when it is a user record. */
export function returnedUser(value: unknown): AuthUser | null {
  const user = isObject(value) ? value.user : undefined;
  return isObject(user) && typeof user.id === 'string' ? (user as AuthUser) : null;
}

export const requireMfaToast = (on: boolean) =>
  ({
    kind: 'success',
    title: on ? 'Everyone on this account must use an authenticator' : 'Authenticator is optional for this account',
  }) as const;
