// Texting settings live in memory only: every page load starts from these defaults.

import { clamp, isFiniteNumber, type JsonObject } from './json';

export interface TextingSettings extends JsonObject {
  sms_missed_call_enabled: boolean;
  sms_lead_qualification_enabled: boolean;
  sms_appointment_reminders_enabled: boolean;
  sms_post_job_followup_enabled: boolean;
  sms_reactivation_enabled: boolean;
  sms_prospecting_enabled: boolean;
  sms_quiet_start: string;
  sms_quiet_end: string;
  sms_reminder_hours: number[];
  sms_template_missed_call: string;
  sms_template_reminder: string;
  sms_template_thank_you: string;
  sms_template_review: string;
  sms_daily_cap: number;
}

export const TEXTING_SWITCHES = [
  'sms_missed_call_enabled',
  'sms_lead_qualification_enabled',
  'sms_appointment_reminders_enabled',
  'sms_post_job_followup_enabled',
  'sms_reactivation_enabled',
  'sms_prospecting_enabled',
] as const;

export const TEXTING_TEXTS = [
  'sms_quiet_start',
  'sms_quiet_end',
  'sms_template_missed_call',
  'sms_template_reminder',
  'sms_template_thank_you',
  'sms_template_review',
] as const;

function defaults(): TextingSettings {
  return {
    sms_missed_call_enabled: false,
    sms_lead_qualification_enabled: false,
    sms_appointment_reminders_enabled: false,
    sms_post_job_followup_enabled: false,
    sms_reactivation_enabled: false,
    sms_prospecting_enabled: false,
    sms_quiet_start: '21:00',
    sms_quiet_end: '08:00',
    sms_reminder_hours: [24, 2],
    sms_template_missed_call: 'Sorry we missed you, this is {business}. How can we help?',
    sms_template_reminder:
      'Hi {name}, reminder from {business}: {service} on {when}. Reply C to confirm or R to reschedule.',
    sms_template_thank_you: 'Thanks for choosing {business} today, {name}!',
    sms_template_review: "Hi {name}! Thanks for choosing {business}. We'd love a quick Google review: {url}",
    sms_daily_cap: 200,
  };
}

/** A number, or a text that reads as one, rounded and held to 1..2000; null when it is no finite number. */
export function dailyCap(value: unknown): number | null {
  const number = typeof value === 'string' && value.trim() !== '' ? Number(value) : value;
  return isFiniteNumber(number) ? clamp(Math.round(number), 1, 2000) : null;
}

export interface TextingStore {
  current(): TextingSettings;
  /** Takes the texting keys of a settings save; other keys and wrong types are ignored. */
  apply(changes: JsonObject): void;
}

export function createTextingStore(): TextingStore {
  let settings = defaults();
  return {
    current: () => ({ ...settings, sms_reminder_hours: [...settings.sms_reminder_hours] }),
    apply(changes) {
      const next = { ...settings };
      for (const key of TEXTING_SWITCHES) if (typeof changes[key] === 'boolean') next[key] = changes[key];
      for (const key of TEXTING_TEXTS) if (typeof changes[key] === 'string') next[key] = changes[key];
      if ('sms_daily_cap' in changes) {
        const cap = dailyCap(changes.sms_daily_cap);
        if (cap !== null) next.sms_daily_cap = cap;
      }
      settings = next;
    },
  };
}
