// The business profile as its form holds it: read from the settings record key by key, and written back as the
// flat body of the keys the profile owns.
import { WEEK_DAYS, defaultBusinessHours, type BusinessHours } from '../forms/hours';
import { normaliseProfession } from '../forms/professions';
import { normaliseServices, type ServiceItem } from '../forms/services';
import { formatPhone } from '../phone';
import type { DashboardSettings, WorkspaceSettings } from '../settings/types';

export interface BusinessProfileForm {
  business_name: string;
  /** In the display form, such as (555) 123-4567. */
  business_phone: string;
  /** A known industry slug; empty when none (also for a stored slug the catalogue does not know). */
  primary_profession: string;
  industry_description: string;
  city: string;
  /** The picked suggestion's coordinates; null once the city text changed after the pick. */
  service_area_lat: number | null;
  service_area_lng: number | null;
  timezone: string;
  hours: BusinessHours;
  services: ServiceItem[];
  google_review_url: string;
  conversational_quotes_enabled: boolean;
  quote_disclaimer: string;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const filled = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';
const finite = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/**
 * The stored week read field by field: each missing day, and each missing or empty time, from the default week;
 * `closed` when it is a bool, else the default's. (A stored day with only its `closed` flag keeps that flag.)
 */
export function readBusinessHours(value: unknown): BusinessHours {
  const hours = defaultBusinessHours();
  if (!isRecord(value)) return hours;
  for (const day of WEEK_DAYS) {
    const entry = value[day];
    if (!isRecord(entry)) continue;
    const fallback = hours[day];
    hours[day] = {
      open: filled(entry.open) ? entry.open.trim() : fallback.open,
      close: filled(entry.close) ? entry.close.trim() : fallback.close,
      closed: typeof entry.closed === 'boolean' ? entry.closed : fallback.closed,
    };
  }
  return hours;
}

/** The settings keys the form copies, and the client's zone it falls back on: a change of any of them reloads it. */
export const PROFILE_KEYS = [
  'business_name',
  'business_phone',
  'primary_profession',
  'industry_description',
  'city',
  'service_area_lat',
  'service_area_lng',
  'timezone',
  'hours',
  'services',
  'google_review_url',
  'conversational_quotes_enabled',
  'quote_disclaimer',
] as const;

/**
 * What of the record the form holds, as one text: the form is copied again only when this changes, so a reread
 * that changes other parts (the billing time of the offline record changes on every read) keeps what is typed.
 */
export function profileSignature(record: DashboardSettings | undefined): string {
  const settings = isRecord(record?.settings) ? record!.settings! : {};
  return JSON.stringify([PROFILE_KEYS.map((key) => settings[key] ?? null), record?.client?.timezone ?? null]);
}

export function recordToForm(record: DashboardSettings | undefined): BusinessProfileForm {
  const settings: WorkspaceSettings = isRecord(record?.settings) ? record!.settings! : {};
  const lat = settings.service_area_lat;
  const lng = settings.service_area_lng;
  const pinned = finite(lat) && finite(lng);
  return {
    business_name: text(settings.business_name),
    business_phone: formatPhone(settings.business_phone),
    primary_profession: normaliseProfession(settings.primary_profession),
    industry_description: text(settings.industry_description),
    city: text(settings.city),
    service_area_lat: pinned ? lat : null,
    service_area_lng: pinned ? lng : null,
    timezone: filled(settings.timezone) ? settings.timezone : text(record?.client?.timezone),
    hours: readBusinessHours(settings.hours),
    services: normaliseServices(settings.services),
    google_review_url: text(settings.google_review_url),
    conversational_quotes_enabled: settings.conversational_quotes_enabled === true,
    quote_disclaimer: text(settings.quote_disclaimer),
  };
}

const orNull = (value: string) => (value.trim() === '' ? null : value.trim());

/**
 * The save body. `industryPicked`: the owner changed the industry since the form was loaded; only then is
 * `primary_profession` sent, so a stored slug the catalogue does not know is never wiped by an unrelated save.
 */
export function formToBody(form: BusinessProfileForm, options: { industryPicked: boolean }): WorkspaceSettings {
  const city = orNull(form.city);
  const pinned = city !== null && form.service_area_lat !== null && form.service_area_lng !== null;
  return {
    business_name: form.business_name.trim(),
    business_phone: form.business_phone.trim(),
    ...(options.industryPicked ? { primary_profession: form.primary_profession || null } : {}),
    industry_description: orNull(form.industry_description),
    city,
    service_area_lat: pinned ? form.service_area_lat : null,
    service_area_lng: pinned ? form.service_area_lng : null,
    timezone: form.timezone.trim(),
    hours: form.hours,
    services: form.services
      .filter((service) => service.name.trim() !== '')
      .map((service) => ({ ...service, name: service.name.trim() })),
    google_review_url: orNull(form.google_review_url),
    conversational_quotes_enabled: form.conversational_quotes_enabled,
    quote_disclaimer: orNull(form.quote_disclaimer),
  };
}

/** The service-location text a picked suggestion leaves: its label up to the first comma, else the whole label. */
export function pickedCityText(label: string): string {
  const head = label.split(',')[0]!.trim();
  return head || label.trim();
}

/** "starter" → "Starter"; empty for nothing. */
export function planLabel(tier: unknown): string {
  const value = text(tier).trim();
  return value ? value.charAt(0).toUpperCase() + value.slice(1) : '';
}
