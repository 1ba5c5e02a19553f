// A settings save: each recognised key is checked and copied into a change set; unknown keys and values of the
// wrong type are dropped without a word, as the service would ignore them.

import type { BackendContext } from '../../context';
import { documentSettings } from '../../document';
import type { WorkspaceIdentity } from '../../identity';
import { asObject, clamp, isFiniteNumber, isPlainObject, trimmedText, type JsonObject } from '../../json';
import type { LocalRequest } from '../../request';
import { normaliseServices } from '../../../forms/services';
import { TICKETING_KEYS } from '../../ticket-switches';
import { settingsEnvelope } from './record';

const KEPT_BOOLEANS = [
  'phone_number_management_enabled',
  'send_customer_confirmation_email',
  'monthly_blog_enabled',
  'monthly_blog_notify_email_enabled',
  'weekly_self_learning_enabled',
  'weekly_self_learning_auto_apply_low_risk',
  'gbp_autopost_enabled',
  'gbp_autopost_auto_publish',
  'gbp_autopost_paused',
  'ticketing_enabled',
  'ticketing_notify_caller',
  'ticketing_sync_enabled',
  'emergency_warm_transfer',
  'transfer_on_request_enabled',
  'transfer_business_hours_only',
  'lookup_screening_enabled',
  'conversational_quotes_enabled',
  'sales_psychology_enabled',
  'no_show_prevention_enabled',
  'appointment_waitlist_enabled',
  'booking_deposit_enabled',
  'voice_call_memory_enabled',
  'voice_clone_live_calls_enabled',
  'natural_voice_enabled',
  'competitor_watch_enabled',
  'competitor_brief_email_enabled',
  'seasonal_campaigns_enabled',
  'call_recording_enabled',
  'call_recording_disclosure',
  'owner_summary_email_enabled',
  'require_mfa',
] as const;

/** Optional texts: trimmed, and a blank or null clears the value. */
const CLEARABLE_TEXTS = [
  'industry_description',
  'owner_alert_phone',
  'business_phone',
  'transfer_number',
  'quote_disclaimer',
] as const;

const KEPT_TEXTS = [
  'open_hour',
  'close_hour',
  'ticketing_sync_provider',
  'ticketing_sync_direction',
  'ticketing_sync_email_to',
] as const;
const TRIMMED_TEXTS = ['city', 'voice_greeting', 'voice_persona', 'owner_summary_recipient_emails'] as const;
/** Links and ids the owner pastes: trimmed, and a blank or null clears the value. */
const CLEARABLE_LINKS = ['google_review_url', 'quickbooks_realm_id'] as const;
const KEPT_NUMBERS = ['gbp_autopost_weekday', 'gbp_autopost_hour'] as const;

/** Allowed values, and whether the given text is trimmed and lower-cased before the check. */
const ENUMERATIONS: readonly { key: string; values: readonly string[]; fold: boolean }[] = [
  { key: 'ticketing_assignment_rule', values: ['unassigned', 'owner', 'on_call'], fold: false },
  { key: 'screening_mode', values: ['off', 'flag', 'screen'], fold: true },
  { key: 'sales_style', values: ['gentle', 'balanced', 'assertive'], fold: true },
  { key: 'call_answering_mode', values: ['always', 'after_hours', 'overflow'], fold: false },
  { key: 'owner_summary_scope', values: ['every_call', 'new_leads_bookings'], fold: false },
];

/** Whole numbers, rounded and held to their range. */
const BOUNDED_NUMBERS: readonly { key: string; min: number; max: number }[] = [
  { key: 'call_recording_retention_days', min: 0, max: 3650 },
  { key: 'escalate_after_minutes', min: 1, max: 120 },
];

const OFFER_TIERS = ['good', 'better', 'best'];

function foldText(value: unknown): string | null {
  return typeof value === 'string' ? value.trim().toLowerCase() : null;
}

export function salesOffers(value: unknown[]): JsonObject[] {
  const offers: JsonObject[] = [];
  for (const item of value) {
    if (!isPlainObject(item)) continue;
    const tier = foldText(trimmedText(item.tier) ?? item.name);
    const label = trimmedText(item.label);
    if (tier === null || !OFFER_TIERS.includes(tier) || label === null) continue;
    const offer: JsonObject = { tier, label };
    if (isFiniteNumber(item.price_cents) && item.price_cents >= 0) offer.price_cents = Math.round(item.price_cents);
    offers.push(offer);
  }
  return offers;
}

/** Services as whole objects with trimmed names; entries without a name are dropped. */
export function storedServices(value: unknown[]): JsonObject[] {
  return normaliseServices(value).map((service) => ({ ...service, name: service.name.trim() }));
}

function keywords(value: unknown[]): string[] {
  return value
    .filter((item) => typeof item === 'string' || isFiniteNumber(item))
    .map((item) => String(item).trim())
    .filter((item) => item !== '');
}

/** The checked change set for the stored settings (the current settings supply the copy of `notifications`). */
export function settingsChanges(part: JsonObject, client: JsonObject, current: JsonObject): JsonObject {
  const changes: JsonObject = {};
  const has = (key: string) => Object.prototype.hasOwnProperty.call(part, key);

  if (typeof part.business_name === 'string') changes.business_name = part.business_name.trim();
  else if (!has('business_name') && typeof client.name === 'string') changes.business_name = client.name.trim();
  for (const key of TRIMMED_TEXTS) if (typeof part[key] === 'string') changes[key] = (part[key] as string).trim();
  for (const key of ['service_area_lat', 'service_area_lng']) {
    if (has(key)) changes[key] = isFiniteNumber(part[key]) ? part[key] : null;
  }
  for (const key of KEPT_TEXTS) if (typeof part[key] === 'string') changes[key] = part[key];
  // Services are kept whole (prices, durations, quoting rules), read as the business profile reads them.
  if (Array.isArray(part.services)) changes.services = storedServices(part.services);
  if (isPlainObject(part.hours)) changes.hours = part.hours;

  const notifications = { ...asObject(current.notifications) };
  let notificationsChanged = false;
  for (const key of ['quiet_hours_start', 'quiet_hours_end']) {
    if (typeof part[key] === 'string' || part[key] === null) {
      notifications[key] = part[key];
      notificationsChanged = true;
    }
  }
  for (const [given, stored] of [
    ['sms_alerts_enabled', 'sms_enabled'],
    ['email_alerts_enabled', 'email_enabled'],
  ] as const) {
    if (typeof part[given] === 'boolean') {
      notifications[stored] = part[given];
      notificationsChanged = true;
    }
  }
  if (notificationsChanged) changes.notifications = notifications;

  if (typeof part.afterhours_only === 'boolean') changes.mode = part.afterhours_only ? 'shadow' : 'live';

  if (typeof part.primary_profession === 'string' || part.primary_profession === null) {
    changes.primary_profession = foldText(part.primary_profession) || null;
  }
  for (const key of [...CLEARABLE_TEXTS, ...CLEARABLE_LINKS]) {
    if (typeof part[key] === 'string' || part[key] === null) changes[key] = trimmedText(part[key]);
  }
  if (typeof part.gbp_booking_url === 'string' || part.gbp_booking_url === null) {
    changes.gbp_booking_url = part.gbp_booking_url;
  }

  for (const key of KEPT_BOOLEANS) if (typeof part[key] === 'boolean') changes[key] = part[key];
  for (const key of KEPT_NUMBERS) if (isFiniteNumber(part[key])) changes[key] = part[key];
  if (isFiniteNumber(part.booking_deposit_cents) || part.booking_deposit_cents === null) {
    changes.booking_deposit_cents = part.booking_deposit_cents;
  }
  for (const { key, min, max } of BOUNDED_NUMBERS) {
    if (isFiniteNumber(part[key])) changes[key] = clamp(Math.round(part[key]), min, max);
  }
  if (isFiniteNumber(part.no_show_risk_threshold)) {
    changes.no_show_risk_threshold = clamp(Math.round(part.no_show_risk_threshold), 0, 100);
  }

  for (const { key, values, fold } of ENUMERATIONS) {
    const given = fold ? foldText(part[key]) : part[key];
    if (typeof given === 'string' && values.includes(given)) changes[key] = given;
  }
  if (has('voice_gender') && (typeof part.voice_gender === 'string' || part.voice_gender === null)) {
    changes.voice_gender = part.voice_gender === 'male' || part.voice_gender === 'female' ? part.voice_gender : null;
  }
  if (typeof part.voice_id === 'string' || part.voice_id === null) changes.voice_id = foldText(part.voice_id) || null;

  if (Array.isArray(part.transfer_keywords)) changes.transfer_keywords = keywords(part.transfer_keywords);
  if (Array.isArray(part.sales_offers)) changes.sales_offers = salesOffers(part.sales_offers);
  return changes;
}

/** What the save changes in the identity: the time zone and alert address live only there. */
export function identityChanges(
  part: JsonObject,
  client: JsonObject,
  businessName: unknown,
): Partial<WorkspaceIdentity> {
  const changes: { -readonly [K in keyof WorkspaceIdentity]?: WorkspaceIdentity[K] } = {};
  const timezone = Object.prototype.hasOwnProperty.call(part, 'timezone') ? part.timezone : client.timezone;
  if (typeof timezone === 'string' || timezone === null) changes.timezone = trimmedText(timezone);
  if (typeof part.notification_email === 'string' || part.notification_email === null) {
    changes.email = trimmedText(part.notification_email);
  }
  const name = trimmedText(businessName);
  if (name !== null) changes.businessName = name;
  return changes;
}

export function patchSettings(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const part = isPlainObject(body.settings) ? body.settings : body;
  const client = asObject(body.client);
  const changes = settingsChanges(part, client, documentSettings(context.documents.loadDocument()));

  const ticketing = TICKETING_KEYS.filter((key) => key in changes).map((key) => [key, changes[key]]);
  context.ticketSwitches.update(Object.fromEntries(ticketing));
  context.texting.apply(part);
  if (Object.keys(changes).length > 0) context.documents.patchDocument('settings', changes);

  const identity = identityChanges(part, client, changes.business_name);
  if (Object.keys(identity).length > 0) context.writeIdentity(identity);

  return { ...settingsEnvelope(context), entries_added: 0 };
}
