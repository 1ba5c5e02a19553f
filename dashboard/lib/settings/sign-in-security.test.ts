import { describe, expect, it } from 'vitest';
import {
  confirmedEnrolment,
  EMPTY_SSO_FORM,
  emailDomains,
  requireMfaToast,
  samlXmlRequired,
  ssoBody,
  ssoFormFrom,
  ssoRecord,
  ssoTestToast,
} from './sign-in-security';

describe('the allowed domains typed', () => {
  it.each([
    ['Acme.COM,  shop.co', ['acme.com', 'shop.co']],
    [' , ,Acme.com,,  ,B.io  c.org ', ['acme.com', 'b.io', 'c.org']],
    ['', []],
  ])('%j', (typed, domains) => {
    expect(emailDomains(typed)).toEqual(domains);
  });
});

describe('the SSO record as the form takes it', () => {
  it('keeps SAML for an unknown provider, agent for an unknown role, and starts the write-only fields empty', () => {
    const record = ssoRecord({
      provider_type: 'ldap',
      default_role: 'owner',
      allowed_email_domains: ['a.com', 3, 'b.com'],
      saml_metadata_url: 'https://idp/meta',
      saml_metadata_xml: '<x/>',
      oidc_client_secret: 'shh',
      configured: true,
    });
    expect(record).toMatchObject({ provider_type: 'saml', default_role: 'agent', configured: true });
    expect(ssoFormFrom(record)).toEqual({
      ...EMPTY_SSO_FORM,
      domains: 'a.com, b.com',
      saml_metadata_url: 'https://idp/meta',
    });
  });
});

describe('the SSO body', () => {
  const saml = { ...EMPTY_SSO_FORM, domains: 'Acme.com', saml_metadata_url: 'https://idp/meta' };
  it.each([
    [
      'SAML without pasted XML keeps the stored metadata',
      saml,
      {
        provider_type: 'saml',
        allowed_email_domains: ['acme.com'],
        default_role: 'agent',
        enforce_sso: false,
        saml_metadata_url: 'https://idp/meta',
      },
    ],
    [
      'SAML with XML and no address',
      { ...saml, saml_metadata_url: ' ', saml_metadata_xml: '<md/>' },
      {
        provider_type: 'saml',
        allowed_email_domains: ['acme.com'],
        default_role: 'agent',
        enforce_sso: false,
        saml_metadata_xml: '<md/>',
      },
    ],
    [
      'OIDC sends no SAML fields and no blank secret',
      {
        ...saml,
        saml_metadata_xml: '<md/>',
        provider_type: 'oidc',
        oidc_issuer: ' https://iss ',
        oidc_client_id: 'cid',
      },
      {
        provider_type: 'oidc',
        allowed_email_domains: ['acme.com'],
        default_role: 'agent',
        enforce_sso: false,
        oidc_issuer: 'https://iss',
        oidc_client_id: 'cid',
      },
    ],
    [
      'OIDC with a typed secret',
      {
        ...EMPTY_SSO_FORM,
        provider_type: 'oidc',
        oidc_client_secret: 's3',
        enforce_sso: true,
        default_role: 'manager',
      },
      {
        provider_type: 'oidc',
        allowed_email_domains: [],
        default_role: 'manager',
        enforce_sso: true,
        oidc_issuer: '',
        oidc_client_id: '',
        oidc_client_secret: 's3',
      },
    ],
  ] as const)('%s', (_name, form, body) => {
    expect(ssoBody(form)).toEqual(body);
  });

  it.each([
    [false, '', true],
    [false, 'https://idp/meta', false],
    [true, '', false],
  ])('configured %s with the address %j needs the XML: %s', (configured, url, needed) => {
    expect(samlXmlRequired({ ...EMPTY_SSO_FORM, saml_metadata_url: url }, configured)).toBe(needed);
  });
});

describe('toasts and replies', () => {
  it.each([
    [
      { ok: true, provider_type: 'oidc' },
      { kind: 'success', title: 'Connection looks good', description: 'Reached the oidc identity provider.' },
    ],
    [
      { ok: false, error: 'Bad issuer' },
      { kind: 'error', title: 'Connection failed', description: 'Bad issuer' },
    ],
  ])('the test reply %j', (reply, toast) => {
    expect(ssoTestToast(reply)).toEqual(toast);
  });

  it.each([
    [true, 'Everyone on this account must use an authenticator'],
    [false, 'Authenticator is optional for this account'],
  ])('require authenticator %s', (on, title) => {
    expect(requireMfaToast(on)).toEqual({ kind: 'success', title });
  });

  it('takes the recovery codes and a returned user, and ignores a user that is no record', () => {
    expect(confirmedEnrolment({ recovery_codes: ['a1', 2, 'b2'], user: { id: 'u1', email: 'x' } })).toEqual({
      codes: ['a1', 'b2'],
      user: { id: 'u1', email: 'x' },
    });
    expect(confirmedEnrolment({ user: 'u1' })).toEqual({ codes: [], user: null });
  });
});
