import { describe, expect, it } from 'vitest';
import {
  INITIAL_SIGN_IN,
  inviteErrorText,
  inviteReasonText,
  inviteRoleLabel,
  signInDestination,
  signInReducer,
  stepAfterDiscovery,
  type SignInAction,
  type SignInState,
} from './sign-in';

const ORIGIN = 'http://127.0.0.1:4000';

describe('signInDestination', () => {
  it.each([
    [null, '/dashboard'],
    ['', '/dashboard'],
    ['/dashboard/settings?tab=sso#top', '/dashboard/settings?tab=sso#top'],
    ['/dashboard/../dashboard/calls', '/dashboard/calls'],
    ['//evil.com', '/dashboard'],
    ['/\\evil.com', '/dashboard'],
    ['/%09/evil.com', '/dashboard'],
    ['/%5Cevil.com', '/dashboard'],
    ['/\t/evil.com', '/dashboard'],
    ['https://evil.com/x', '/dashboard'],
    ['dashboard', '/dashboard'],
    ['/login?next=/x', '/dashboard'],
    ['/forgot', '/dashboard'],
    ['/reset/abc', '/dashboard'],
    ['/./login', '/dashboard'],
  ])('next=%j → %s', (next, destination) => {
    expect(signInDestination(next, ORIGIN)).toBe(destination);
  });
});

describe('the step after discovery', () => {
  const plain = { ssoError: false, breakGlass: false };
  it.each([
    [null, plain, { step: 'password' }],
    [{ sso: false, enforce_sso: true }, plain, { step: 'password' }],
    [
      { sso: true, enforce_sso: true, start_url: 'https://idp/x' },
      { ssoError: true, breakGlass: false },
      { step: 'sso-choice' },
    ],
    [
      { sso: true, enforce_sso: true, start_url: 'https://idp/x' },
      { ssoError: false, breakGlass: true },
      { step: 'password' },
    ],
    [{ sso: true, enforce_sso: true, start_url: 'https://idp/x' }, plain, { leaveFor: 'https://idp/x' }],
    [{ sso: true, enforce_sso: true }, plain, { step: 'password' }],
    [{ sso: true }, plain, { step: 'sso-choice' }],
  ])('%j with %j → %j', (discovery, address, next) => {
    expect(stepAfterDiscovery(discovery, address)).toEqual(next);
  });
});

describe('the sign-in steps', () => {
  const typed = { ...INITIAL_SIGN_IN, identifier: 'a@b.c', password: 'hunter22' };
  const password = { ...typed, step: 'password' } as const;
  const discovery = { sso: true, start_url: 'https://idp/x' };
  const choice = { ...typed, step: 'sso-choice', discovery } as const;
  const mfa = { ...password, step: 'mfa', mfaToken: 'm-1', code: '654321' } as const;
  const enroll = { ...password, step: 'enroll', mfaToken: 'm-1', enrollment: { secret: 'S' }, code: '123456' } as const;
  const cases: [string, SignInState, SignInAction, Partial<SignInState>][] = [
    [
      'typing the identifier',
      INITIAL_SIGN_IN,
      { type: 'typed', field: 'identifier', value: 'a@' },
      { identifier: 'a@' },
    ],
    ['typing the password', password, { type: 'typed', field: 'password', value: 'x' }, { password: 'x' }],
    ['typing a code', mfa, { type: 'typed', field: 'code', value: '1' }, { code: '1' }],
    [
      'a discovery without SSO',
      typed,
      { type: 'discovered', discovery: null, next: { step: 'password' } },
      { step: 'password', discovery: null },
    ],
    [
      'a discovery with SSO',
      typed,
      { type: 'discovered', discovery, next: { step: 'sso-choice' } },
      { step: 'sso-choice', discovery },
    ],
    [
      'a discovery enforcing SSO',
      typed,
      { type: 'discovered', discovery, next: { leaveFor: 'https://idp/x' } },
      { step: 'sso-redirect', discovery },
    ],
    ['a failed discovery', typed, { type: 'failed', request: 'discover' }, { step: 'password' }],
    [
      'a login that needs an authenticator set up',
      password,
      { type: 'enrollment-started', mfaToken: 'm-1', enrollment: { qr_svg: '<svg/>', secret: 'S' } },
      { step: 'enroll', mfaToken: 'm-1', enrollment: { qr_svg: '<svg/>', secret: 'S' } },
    ],
    [
      'an enrolment with an empty reply',
      password,
      { type: 'enrollment-started', mfaToken: 'm-1', enrollment: null },
      { step: 'enroll', mfaToken: 'm-1', enrollment: {} },
    ],
    [
      'a login that needs a code',
      password,
      { type: 'code-required', mfaToken: 'm-2' },
      { step: 'mfa', mfaToken: 'm-2' },
    ],
    ['a failed login', password, { type: 'failed', request: 'login' }, {}],
    ['a failed login below the SSO choice', choice, { type: 'failed', request: 'login' }, {}],
    ['a rejected code', mfa, { type: 'failed', request: 'verify' }, {}],
    ['back to the password', mfa, { type: 'back-to-password' }, { step: 'password', code: '', mfaToken: null }],
    [
      'a confirmed authenticator',
      enroll,
      { type: 'recovery-codes-received', codes: ['aaaa-1111', 'bbbb-2222'] },
      { step: 'recovery', recoveryCodes: ['aaaa-1111', 'bbbb-2222'] },
    ],
    ['a failed confirmation', enroll, { type: 'failed', request: 'confirm' }, {}],
  ];

  it.each(cases)('%s', (_, before, action, changed) => {
    expect(signInReducer(before, action)).toEqual({ ...before, ...changed });
  });

  it('starts at the identifier with nothing typed', () => {
    expect(INITIAL_SIGN_IN).toMatchObject({ step: 'email', identifier: '', password: '', code: '', mfaToken: null });
  });

  it('keeps the state itself when a failure changes nothing, and never changes the state it was given', () => {
    expect(signInReducer(mfa, { type: 'failed', request: 'verify' })).toBe(mfa);
    const before = structuredClone(mfa);
    signInReducer(mfa, { type: 'back-to-password' });
    expect(mfa).toEqual(before);
  });
});

describe('invite texts', () => {
  it.each([
    ['expired', 'This invite has expired. Ask your teammate for a fresh link.'],
    ['missing_token', 'This invite link is incomplete. Ask for a new one.'],
    ['toString', 'This invite link is invalid or has already been used.'],
    [undefined, 'This invite link is invalid or has already been used.'],
  ])('reason %s', (reason, text) => {
    expect(inviteReasonText(reason)).toBe(text);
  });

  it('labels staff roles and keeps others as sent', () => {
    expect(['billing_admin', 'read_only', 'owner', 'dispatcher'].map(inviteRoleLabel)).toEqual([
      'Billing admin',
      'Read only',
      'owner',
      'dispatcher',
    ]);
  });

  it.each([
    ['That email is already a member.', 'That email is already a member.'],
    ['409 Conflict', 'GENERIC'],
    ['{"detail":"x"}', 'GENERIC'],
    ['  [1,2]', 'GENERIC'],
    ['POST /v1/dashboard/invites/accept failed', 'GENERIC'],
    ['TypeError: x is undefined', 'GENERIC'],
    ['   ', 'GENERIC'],
  ])('error %j', (message, shown) => {
    const text = inviteErrorText(new Error(message));
    expect(text).toBe(
      shown === 'GENERIC'
        ? 'Something went wrong. Try again, or ask the person who invited you for a new link.'
        : shown,
    );
  });
});
