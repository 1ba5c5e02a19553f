// Which screen owns which workspace setting: the owner fixes the key's limits and default, others may only read it
// (or, for the few keys listed in SHARED_SETTINGS_KEYS, write it too).
import { routePath, type RouteId } from '../routes';

export interface SettingsOwner {
  /** The owning screen's path. */
  readonly route: string;
  readonly keys: readonly string[];
}

const OWNERS: readonly { readonly screen: RouteId; readonly keys: readonly string[] }[] = [
  {
    screen: 'settings-business',
    keys: [
      'business_name',
      'timezone',
      'city',
      'service_area_lat',
      'service_area_lng',
      'primary_profession',
      'industry_description',
      'hours',
      'services',
      'google_review_url',
      'conversational_quotes_enabled',
      'quote_disclaimer',
      'business_phone',
    ],
  },
  { screen: 'settings-sales', keys: ['sales_psychology_enabled', 'sales_style', 'sales_offers'] },
  { screen: 'settings-niche', keys: ['secondary_profession'] },
  {
    screen: 'settings-marketing',
    keys: ['competitor_watch_enabled', 'competitor_brief_email_enabled', 'seasonal_campaigns_enabled'],
  },
  { screen: 'content', keys: ['monthly_blog_enabled', 'monthly_blog_notify_email_enabled'] },
  { screen: 'settings-compliance', keys: ['hipaa_baa_acknowledged'] },
  {
    screen: 'settings-calls',
    keys: [
      'call_answering_mode',
      'call_recording_enabled',
      'call_recording_disclosure',
      'call_recording_retention_days',
      'booking_deposit_enabled',
      'booking_deposit_cents',
      'emergency_warm_transfer',
      'transfer_on_request_enabled',
      'transfer_number',
      'transfer_business_hours_only',
      'transfer_keywords',
      'no_show_prevention_enabled',
      'no_show_risk_threshold',
      'appointment_waitlist_enabled',
      'voice_call_memory_enabled',
    ],
  },
  {
    screen: 'settings-notifications',
    keys: [
      'notification_email',
      'email_alerts_enabled',
      'sms_alerts_enabled',
      'send_customer_confirmation_email',
      'escalate_after_minutes',
      'owner_summary_email_enabled',
      'owner_summary_recipient_emails',
      'owner_summary_scope',
      'owner_alert_phone',
    ],
  },
  { screen: 'settings-screening', keys: ['screening_mode', 'lookup_screening_enabled'] },
  {
    screen: 'settings-texting',
    keys: [
      'sms_missed_call_enabled',
      'sms_lead_qualification_enabled',
      'sms_appointment_reminders_enabled',
      'sms_post_job_followup_enabled',
      'sms_reactivation_enabled',
      'sms_prospecting_enabled',
      'sms_quiet_start',
      'sms_quiet_end',
      'sms_daily_cap',
      'sms_template_missed_call',
      'sms_template_reminder',
      'sms_template_thank_you',
      'sms_template_review',
    ],
  },
  {
    screen: 'settings-ticketing',
    keys: [
      'ticketing_enabled',
      'ticketing_notify_caller',
      'ticketing_assignment_rule',
      'ticketing_sync_enabled',
      'ticketing_sync_provider',
      'ticketing_sync_direction',
      'ticketing_sync_email_to',
    ],
  },
  { screen: 'settings-integrations', keys: ['quickbooks_realm_id'] },
  {
    screen: 'settings-payments',
    keys: [
      'job_payments_configured',
      'job_payments_success_url',
      'job_payments_portal_base_url',
      'job_payments_stripe_secret',
      'job_payments_webhook_secret',
    ],
  },
  { screen: 'settings-security', keys: ['require_mfa'] },
  { screen: 'settings-channels', keys: ['phone_number_management_enabled'] },
  {
    screen: 'voice',
    keys: [
      'voice_greeting',
      'voice_persona',
      'voice_gender',
      'voice_id',
      'natural_voice_enabled',
      'voice_clone_live_calls_enabled',
    ],
  },
  {
    screen: 'reviews',
    keys: [
      'extra_review_urls',
      'gbp_autopost_enabled',
      'gbp_autopost_auto_publish',
      'gbp_autopost_paused',
      'gbp_autopost_weekday',
      'gbp_autopost_hour',
      'gbp_booking_url',
    ],
  },
  { screen: 'learning', keys: ['weekly_self_learning_enabled', 'weekly_self_learning_auto_apply_low_risk'] },
];

export const SETTINGS_KEY_OWNERS: readonly SettingsOwner[] = OWNERS.map(({ screen, keys }) => ({
  route: routePath(screen),
  keys,
}));

/** Keys the service never returns: their fields start empty, and a blank one keeps the stored value. */
export const WRITE_ONLY_SETTINGS_KEYS: readonly string[] = [
  'job_payments_stripe_secret',
  'job_payments_webhook_secret',
  'hipaa_baa_acknowledged',
];

/** Keys written by a screen other than their owner. `onboarding_completed_at` is set only by the onboarding call. */
const SHARED: Readonly<Record<string, readonly RouteId[]>> = {
  primary_profession: ['settings-business', 'settings-niche'],
  competitor_watch_enabled: ['settings-marketing', 'insights'],
  seasonal_campaigns_enabled: ['settings-marketing', 'campaigns'],
  ticketing_enabled: ['settings-ticketing', 'tickets'],
};

export const SHARED_SETTINGS_KEYS: Readonly<Record<string, readonly string[]>> = Object.fromEntries(
  Object.entries(SHARED).map(([key, screens]) => [key, screens.map(routePath)]),
);

/** Keys no screen writes through PATCH. */
export const UNOWNED_SETTINGS_KEYS: readonly string[] = [
  'onboarding_completed_at',
  'financing_provider',
  'financing_application_url',
];

/** The route whose screen owns a key, or undefined for keys no single screen owns. */
export function settingsKeyOwner(key: string): string | undefined {
  return SETTINGS_KEY_OWNERS.find((owner) => owner.keys.includes(key))?.route;
}
