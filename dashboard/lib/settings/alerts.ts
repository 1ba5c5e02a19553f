// The alert settings: the workspace's e-mail, text and escalation preferences, and the desktop and phone alerts
// record behind /v1/dashboard/owner-notifications/settings.
import { OWNER_ALERT_KINDS, withAlertDefaults, type OwnerAlertSettings } from '../owner-alerts/kinds';
import type { WorkspaceSettings } from './types';

export const OWNER_ALERT_SETTINGS_KEY = '/v1/dashboard/owner-notifications/settings';

export type SummaryScope = 'every_call' | 'new_leads_bookings';

export const SUMMARY_SCOPES: readonly { value: SummaryScope; label: string }[] = [
  { value: 'every_call', label: 'Every call and chat' },
  { value: 'new_leads_bookings', label: 'Only new leads and bookings' },
];

export const ESCALATION_MIN = 1;
export const ESCALATION_MAX = 120;
export const DEFAULT_ESCALATION_MINUTES = 15;

export interface WorkspaceAlertsForm {
  notification_email: string;
  /** Null while the record holds no value and the user has not flipped the switch. */
  email_alerts_enabled: boolean | null;
  sms_alerts_enabled: boolean | null;
  send_customer_confirmation_email: boolean;
  owner_summary_email_enabled: boolean;
  owner_summary_recipient_emails: string;
  owner_summary_scope: SummaryScope;
  /** The number field's text. */
  escalate_after_minutes: string;
}

const storedBoolean = (value: unknown) => (typeof value === 'boolean' ? value : null);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function workspaceAlertsForm(settings: WorkspaceSettings | undefined): WorkspaceAlertsForm {
  const s = settings ?? {};
  const minutes = s.escalate_after_minutes;
  return {
    notification_email: text(s.notification_email),
    email_alerts_enabled: storedBoolean(s.email_alerts_enabled),
    sms_alerts_enabled: storedBoolean(s.sms_alerts_enabled),
    send_customer_confirmation_email: s.send_customer_confirmation_email !== false,
    owner_summary_email_enabled: s.owner_summary_email_enabled !== false,
    owner_summary_recipient_emails: text(s.owner_summary_recipient_emails),
    owner_summary_scope: s.owner_summary_scope === 'new_leads_bookings' ? 'new_leads_bookings' : 'every_call',
    escalate_after_minutes:
      typeof minutes === 'number' && Number.isFinite(minutes) ? String(minutes) : String(DEFAULT_ESCALATION_MINUTES),
  };
}

/**
 * The first block's PATCH body. The address goes only when it is not blank (a blank field keeps the stored one);
 * each alert switch only once it has a value, stored or flipped.
 */
export function workspaceAlertsBody(form: WorkspaceAlertsForm): WorkspaceSettings {
  const body: WorkspaceSettings = {};
  if (form.email_alerts_enabled !== null) body.email_alerts_enabled = form.email_alerts_enabled;
  if (form.sms_alerts_enabled !== null) body.sms_alerts_enabled = form.sms_alerts_enabled;
  body.send_customer_confirmation_email = form.send_customer_confirmation_email;
  const minutes = Number(form.escalate_after_minutes);
  body.escalate_after_minutes = Math.max(
    ESCALATION_MIN,
    Number.isFinite(minutes) ? Math.round(minutes) : DEFAULT_ESCALATION_MINUTES,
  );
  body.owner_summary_email_enabled = form.owner_summary_email_enabled;
  body.owner_summary_recipient_emails = form.owner_summary_recipient_emails.trim();
  body.owner_summary_scope = form.owner_summary_scope;
  const email = form.notification_email.trim();
  if (email !== '') body.notification_email = email;
  return body;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The server's record over the defaults: every field it sent is kept, every missing one takes its default. */
export function normaliseAlertSettings(value: unknown): OwnerAlertSettings {
  return withAlertDefaults(isObject(value) ? (value as Partial<OwnerAlertSettings>) : {});
}

/** The record of a GET or PATCH reply (it travels in `settings`). */
export const alertSettingsOfReply = (reply: unknown): OwnerAlertSettings =>
  normaliseAlertSettings(isObject(reply) ? reply.settings : undefined);

/** The PATCH body: all eleven fields, in their order. */
export function alertSettingsBody(record: OwnerAlertSettings): OwnerAlertSettings {
  const body = {} as Record<string, unknown>;
  for (const kind of OWNER_ALERT_KINDS) body[kind] = record[kind];
  body.quiet_hours_enabled = record.quiet_hours_enabled;
  body.quiet_hours_start = record.quiet_hours_start;
  body.quiet_hours_end = record.quiet_hours_end;
  body.timezone = record.timezone;
  return body as OwnerAlertSettings;
}

export const QUIET_START_SHOWN = '21:00';
export const QUIET_END_SHOWN = '08:00';

/** The zone as typed: trimmed, null when blank (null means UTC). */
export function timezoneValue(typed: string): string | null {
  const zone = typed.trim();
  return zone === '' ? null : zone;
}

/**
 * The local copy after a server update: the normalised server record, unless the block holds unsaved edits or is
 * saving, when the local copy stands.
 */
export function nextAlertCopy(
  local: OwnerAlertSettings,
  server: unknown,
  state: { dirty: boolean; saving: boolean },
): OwnerAlertSettings {
  if (state.dirty || state.saving || server === undefined) return local;
  return alertSettingsOfReply(server);
}
