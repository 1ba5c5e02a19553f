// The workspace settings record as the settings screens read it, built from the document and the identity.

import type { BackendContext } from '../../context';
import { documentMode, documentSettings } from '../../document';
import { asList, asObject, isFiniteNumber, trimmedText, type JsonObject } from '../../json';

const OAUTH_SETUP_NEEDED = ['google_calendar', 'outlook_calendar', 'google_business', 'facebook', 'quickbooks'];

const orNull = (value: unknown) => (value === undefined ? null : value);
const onlyTrue = (value: unknown) => value === true;
const unlessFalse = (value: unknown) => value !== false;
const textOrDefault = (value: unknown, fallback: string) => (typeof value === 'string' ? value : fallback);
const numberOrDefault = (value: unknown, fallback: number) => (isFiniteNumber(value) ? value : fallback);

function workspaceSettings(context: BackendContext, stored: JsonObject, mode: string, timezone: string): JsonObject {
  const notifications = asObject(stored.notifications);
  const identity = context.readIdentity();
  return {
    business_name: orNull(stored.business_name),
    timezone,
    city: orNull(stored.city),
    service_area_lat: orNull(stored.service_area_lat),
    service_area_lng: orNull(stored.service_area_lng),
    services: [...asList(stored.services)],
    open_hour: orNull(stored.open_hour),
    close_hour: orNull(stored.close_hour),
    notification_email: identity.email,
    owner_alert_phone: orNull(stored.owner_alert_phone),
    emergency_warm_transfer: unlessFalse(stored.emergency_warm_transfer),
    transfer_on_request_enabled: unlessFalse(stored.transfer_on_request_enabled),
    transfer_number: orNull(stored.transfer_number),
    transfer_business_hours_only: onlyTrue(stored.transfer_business_hours_only),
    transfer_keywords: [...asList(stored.transfer_keywords)],
    screening_mode: textOrDefault(stored.screening_mode, 'screen'),
    lookup_screening_enabled: onlyTrue(stored.lookup_screening_enabled),
    require_mfa: onlyTrue(stored.require_mfa),
    voice_call_memory_enabled: onlyTrue(stored.voice_call_memory_enabled),
    voice_clone_live_calls_enabled: onlyTrue(stored.voice_clone_live_calls_enabled),
    voice_gender: orNull(stored.voice_gender),
    voice_id: orNull(stored.voice_id),
    natural_voice_enabled: onlyTrue(stored.natural_voice_enabled),
    competitor_watch_enabled: onlyTrue(stored.competitor_watch_enabled),
    competitor_brief_email_enabled: onlyTrue(stored.competitor_brief_email_enabled),
    seasonal_campaigns_enabled: onlyTrue(stored.seasonal_campaigns_enabled),
    sms_alerts_enabled: unlessFalse(notifications.sms_enabled),
    email_alerts_enabled: unlessFalse(notifications.email_enabled),
    send_customer_confirmation_email: unlessFalse(stored.send_customer_confirmation_email),
    quiet_hours_start: orNull(notifications.quiet_hours_start),
    quiet_hours_end: orNull(notifications.quiet_hours_end),
    auto_review_requests: true,
    afterhours_only: mode === 'shadow',
    voice_greeting: orNull(stored.voice_greeting),
    voice_persona: textOrDefault(stored.voice_persona, 'calm'),
    primary_profession: orNull(stored.primary_profession),
    industry_description: orNull(stored.industry_description),
    secondary_profession: orNull(stored.secondary_profession),
    hours: orNull(stored.hours),
    monthly_blog_enabled: onlyTrue(stored.monthly_blog_enabled),
    monthly_blog_notify_email_enabled: onlyTrue(stored.monthly_blog_notify_email_enabled),
    weekly_self_learning_enabled: onlyTrue(stored.weekly_self_learning_enabled),
    weekly_self_learning_auto_apply_low_risk: onlyTrue(stored.weekly_self_learning_auto_apply_low_risk),
    gbp_autopost_enabled: onlyTrue(stored.gbp_autopost_enabled),
    gbp_autopost_auto_publish: onlyTrue(stored.gbp_autopost_auto_publish),
    gbp_autopost_paused: onlyTrue(stored.gbp_autopost_paused),
    gbp_autopost_weekday: numberOrDefault(stored.gbp_autopost_weekday, 1),
    gbp_autopost_hour: numberOrDefault(stored.gbp_autopost_hour, 10),
    gbp_booking_url: orNull(stored.gbp_booking_url),
    ticketing_enabled: onlyTrue(stored.ticketing_enabled),
    ticketing_notify_caller: unlessFalse(stored.ticketing_notify_caller),
    ticketing_assignment_rule: textOrDefault(stored.ticketing_assignment_rule, 'unassigned'),
    ticketing_sync_enabled: onlyTrue(stored.ticketing_sync_enabled),
    ticketing_sync_provider: textOrDefault(stored.ticketing_sync_provider, ''),
    ticketing_sync_direction: textOrDefault(stored.ticketing_sync_direction, 'outbound'),
    ticketing_sync_email_to: textOrDefault(stored.ticketing_sync_email_to, ''),
    conversational_quotes_enabled: onlyTrue(stored.conversational_quotes_enabled),
    sales_psychology_enabled: onlyTrue(stored.sales_psychology_enabled),
    sales_style: textOrDefault(stored.sales_style, 'balanced'),
    sales_offers: [...asList(stored.sales_offers)],
    quote_disclaimer: orNull(stored.quote_disclaimer),
    no_show_prevention_enabled: onlyTrue(stored.no_show_prevention_enabled),
    no_show_risk_threshold: numberOrDefault(stored.no_show_risk_threshold, 60),
    appointment_waitlist_enabled: onlyTrue(stored.appointment_waitlist_enabled),
    booking_deposit_enabled: onlyTrue(stored.booking_deposit_enabled),
    booking_deposit_cents: orNull(stored.booking_deposit_cents),
    business_phone: orNull(stored.business_phone),
    google_review_url: orNull(stored.google_review_url),
    quickbooks_realm_id: orNull(stored.quickbooks_realm_id),
    phone_number_management_enabled: onlyTrue(stored.phone_number_management_enabled),
    onboarding_completed_at: orNull(stored.onboarding_completed_at),
    call_answering_mode: textOrDefault(stored.call_answering_mode, 'always'),
    call_recording_enabled: unlessFalse(stored.call_recording_enabled),
    call_recording_disclosure: unlessFalse(stored.call_recording_disclosure),
    call_recording_retention_days: numberOrDefault(stored.call_recording_retention_days, 90),
    escalate_after_minutes: numberOrDefault(stored.escalate_after_minutes, 15),
    owner_summary_email_enabled: unlessFalse(stored.owner_summary_email_enabled),
    owner_summary_recipient_emails: textOrDefault(stored.owner_summary_recipient_emails, ''),
    owner_summary_scope: textOrDefault(stored.owner_summary_scope, 'every_call'),
  };
}

export function settingsEnvelope(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const stored = documentSettings(doc);
  const billing = asObject(doc.billing);
  const identity = context.readIdentity();
  const mode = documentMode(doc);
  const timezone = context.workspaceTimezone();
  const addons = () => [...asList(billing.owned_addons)];
  return {
    client: {
      id: doc.client_id,
      name: trimmedText(stored.business_name) ?? identity.contactName ?? identity.username ?? 'Your business',
      timezone,
      plan_tier: billing.plan_tier,
      paused: mode === 'paused',
      addons: addons(),
    },
    settings: workspaceSettings(context, stored, mode, timezone),
    billing: {
      plan_label: billing.plan_display,
      plan_tier: billing.plan_tier,
      next_invoice_at: context.times.hoursFromNow(720),
      monthly_cents: 0,
      addons: addons(),
      source: 'local',
    },
    integrations: { google_calendar: false, google_business: false, facebook: false, website_chat: false },
    compliance: { hipaa_mode: false, self_serve: false },
    oauth_available: [],
    oauth_setup_needed: [...OAUTH_SETUP_NEEDED],
    oauth_accounts: {},
    oauth_reconnect_needed: [],
    token_grants_local_posts: false,
    facebook_connection: { status: 'disconnected', page_id: '', page_name: '', ig_user_id: '', ig_username: '' },
    staff_count: 1 + asList(asObject(doc.staff).members).length,
  };
}

export function completeOnboarding(context: BackendContext) {
  const at = context.times.nowIso();
  context.documents.patchDocument('settings', { onboarding_completed_at: at });
  return { ok: true, onboarding_completed_at: at };
}
