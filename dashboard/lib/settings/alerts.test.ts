import { describe, expect, it } from 'vitest';
import { OWNER_ALERT_SETTINGS_DEFAULTS } from '../owner-alerts/kinds';
import {
  alertSettingsBody,
  alertSettingsOfReply,
  nextAlertCopy,
  normaliseAlertSettings,
  timezoneValue,
  workspaceAlertsBody,
  workspaceAlertsForm,
} from './alerts';

describe('the workspace alerts block', () => {
  it('shows the defaults for an empty record', () => {
    expect(workspaceAlertsForm({})).toEqual({
      notification_email: '',
      email_alerts_enabled: null,
      sms_alerts_enabled: null,
      send_customer_confirmation_email: true,
      owner_summary_email_enabled: true,
      owner_summary_recipient_emails: '',
      owner_summary_scope: 'every_call',
      escalate_after_minutes: '15',
    });
  });

  it('leaves out a blank address and switches that were never stored nor flipped', () => {
    const body = workspaceAlertsBody({ ...workspaceAlertsForm({}), notification_email: '   ' });
    expect(body).toEqual({
      send_customer_confirmation_email: true,
      escalate_after_minutes: 15,
      owner_summary_email_enabled: true,
      owner_summary_recipient_emails: '',
      owner_summary_scope: 'every_call',
    });
  });

  it('sends stored switches, the trimmed address and the recipients as one text', () => {
    const form = workspaceAlertsForm({
      email_alerts_enabled: false,
      sms_alerts_enabled: true,
      notification_email: ' a@b.test ',
      owner_summary_recipient_emails: ' x@y.test, z@y.test ',
      owner_summary_scope: 'new_leads_bookings',
      escalate_after_minutes: 2,
    });
    expect(workspaceAlertsBody(form)).toMatchObject({
      email_alerts_enabled: false,
      sms_alerts_enabled: true,
      notification_email: 'a@b.test',
      owner_summary_recipient_emails: 'x@y.test, z@y.test',
      owner_summary_scope: 'new_leads_bookings',
      escalate_after_minutes: 2,
    });
  });

  it.each([
    ['2', 2],
    ['2.4', 2],
    ['0', 1],
    ['', 1],
  ])('escalation %j is sent as %j', (typed, sent) => {
    expect(
      workspaceAlertsBody({ ...workspaceAlertsForm({}), escalate_after_minutes: typed }).escalate_after_minutes,
    ).toBe(sent);
  });
});

describe('the desktop and phone alerts record', () => {
  it('fills what the server left out and keeps what it sent', () => {
    expect(normaliseAlertSettings({ booking: false })).toEqual({ ...OWNER_ALERT_SETTINGS_DEFAULTS, booking: false });
    expect(alertSettingsOfReply({ settings: { timezone: 'America/Denver', extra: 1 } })).toMatchObject({
      timezone: 'America/Denver',
      extra: 1,
    });
    expect(normaliseAlertSettings(null)).toEqual(OWNER_ALERT_SETTINGS_DEFAULTS);
  });

  it('sends the eleven fields in their order, null times kept', () => {
    const body = alertSettingsBody(normaliseAlertSettings({ extra: true }));
    expect(Object.keys(body)).toEqual([
      'booking',
      'missed_call',
      'transfer_request',
      'new_lead',
      'inbound_message',
      'payment_problem',
      'ticket',
      'quiet_hours_enabled',
      'quiet_hours_start',
      'quiet_hours_end',
      'timezone',
    ]);
    expect(body.quiet_hours_start).toBeNull();
  });

  it.each([
    ['   ', null],
    [' America/Denver ', 'America/Denver'],
  ])('timezone %j is stored as %j', (typed, stored) => expect(timezoneValue(typed)).toBe(stored));

  it.each([
    [{ dirty: false, saving: false }, false],
    [{ dirty: true, saving: false }, true],
    [{ dirty: false, saving: true }, true],
  ])('a server update with %j keeps the local copy: %s', (state, kept) => {
    const local = normaliseAlertSettings({ ticket: false });
    const next = nextAlertCopy(local, { settings: { booking: false } }, state);
    expect(next === local).toBe(kept);
    if (!kept) expect(next).toEqual({ ...OWNER_ALERT_SETTINGS_DEFAULTS, booking: false });
  });
});
