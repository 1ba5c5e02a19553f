import { describe, expect, it } from 'vitest';
import { profileBody, roleText, sessionRenewal, userProfile } from './profile';

describe('the profile as read', () => {
  it.each([
    ['missing switches count as on', {}, { sms_alerts: true, email_alerts: true }],
    ['a switch turned off stays off', { sms_alerts: false }, { sms_alerts: false, email_alerts: true }],
    ['texts of another kind are empty', { display_name: 7, phone: null }, { display_name: '', phone: '' }],
    ['two-factor only when the record says so', { mfa_enabled: 'yes' }, { mfa_enabled: false }],
  ])('%s', (_name, record, expected) => {
    expect(userProfile(record)).toMatchObject(expected);
  });
});

describe('the profile body', () => {
  it('trims the three texts and keeps the switches', () => {
    expect(
      profileBody({
        display_name: ' Ana ',
        email: ' ana@x.co ',
        phone: ' +1 303 ',
        sms_alerts: false,
        email_alerts: true,
      }),
    ).toEqual({ display_name: 'Ana', email: 'ana@x.co', phone: '+1 303', sms_alerts: false, email_alerts: true });
  });
});

describe('the role text', () => {
  it.each([
    ['owner', 'Owner'],
    ['billing_admin', 'Billing_admin'],
    ['', ''],
  ])('%j reads %j', (role, text) => {
    expect(roleText(role)).toBe(text);
  });
});

describe('the session a password change hands back', () => {
  it.each([
    [
      { token: 't2', expires_at: '2026-05-01T00:00:00Z' },
      { token: 't2', expires_at: '2026-05-01T00:00:00Z' },
    ],
    [{ token: 't3' }, { token: 't3', expires_at: null }],
    [{ ok: true }, null],
    [null, null],
  ])('%j', (reply, renewal) => {
    expect(sessionRenewal(reply)).toEqual(renewal);
  });
});
