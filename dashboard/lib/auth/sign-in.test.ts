import { describe, expect, it } from 'vitest';
import { inviteErrorText, inviteReasonText, inviteRoleLabel, signInDestination, stepAfterDiscovery } from './sign-in';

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
    [{ sso: true, enforce_sso: true, start_url: 'https://idp/x' }, { ssoError: true, breakGlass: false }, { step: 'sso-choice' }],
    [{ sso: true, enforce_sso: true, start_url: 'https://idp/x' }, { ssoError: false, breakGlass: true }, { step: 'password' }],
    [{ sso: true, enforce_sso: true, start_url: 'https://idp/x' }, plain, { leaveFor: 'https://idp/x' }],
    [{ sso: true, enforce_sso: true }, plain, { step: 'password' }],
    [{ sso: true }, plain, { step: 'sso-choice' }],
  ])('%j with %j → %j', (discovery, address, next) => {
    expect(stepAfterDiscovery(discovery, address)).toEqual(next);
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
    expect(text).toBe(shown === 'GENERIC' ? 'Something went wrong. Try again, or ask the person who invited you for a new link.' : shown);
  });
});
