// A fresh local workspace: the owner's onboarding answers, and the demo workspace when the build has no service.

import { DOCUMENT_VERSION, type LocalBffDocument } from './document';
import type { KeyValueStorage } from './env';
import { asList, isPlainObject, trimmedText, type JsonObject } from './json';
import { readStoredObject } from './stored-json';
import { ONBOARDING_DATA_KEY } from './storage-keys';
import { demoWorkspace, emptyWorkspace } from './demo-data';
import type { Times } from './time';
import type { WorkspaceIdentity } from './identity';
import { TICKETING_DEFAULTS } from './ticket-switches';
import { REVIEW_WIDGET_DEFAULTS } from '../content/review-widget-settings';

export interface OnboardingDefaults {
  readonly businessName: string;
  readonly city: string;
  readonly openHour: string;
  readonly closeHour: string;
  readonly services: string[];
  /** The week as the wizard wrote it, when it did. */
  readonly hours: JsonObject | null;
}

const DEFAULT_OPEN = '08:00';
const DEFAULT_CLOSE = '17:00';
const WEEK = ['monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday', 'sunday'] as const;

/** Service names from either form onboarding has used: one text with commas or lines, or a list of rows. */
export function serviceNames(value: unknown): string[] {
  const items: unknown[] = typeof value === 'string' ? value.split(/[,\r\n]+/) : asList(value);
  const names: string[] = [];
  for (const item of items) {
    const name = trimmedText(isPlainObject(item) ? item.name : item);
    if (name !== null) names.push(name);
  }
  return names;
}

/** The first open day of the wizard's week (Monday first), as its opening and closing times. */
function openDayOf(hours: JsonObject | null): { open: string; close: string } | null {
  if (!hours) return null;
  for (const day of WEEK) {
    const entry = hours[day];
    if (!isPlainObject(entry) || entry.closed === true) continue;
    const open = trimmedText(entry.open);
    const close = trimmedText(entry.close);
    if (open !== null && close !== null) return { open, close };
  }
  return null;
}

/**
 * Reads the finished onboarding answers. The wizard writes `hours` (a week) and a list of service rows; older data
 * held `openHour`/`closeHour` and the services as one text. Both are read, so a finished onboarding seeds the
 * workspace whichever form it took.
 */
export function readOnboardingDefaults(storage: KeyValueStorage): OnboardingDefaults {
  const data = readStoredObject(storage, ONBOARDING_DATA_KEY) ?? {};
  const hours = isPlainObject(data.hours) ? data.hours : null;
  const openDay = openDayOf(hours);
  return {
    businessName: trimmedText(data.businessName) ?? '',
    city: trimmedText(data.city) ?? '',
    openHour: trimmedText(data.openHour) ?? openDay?.open ?? DEFAULT_OPEN,
    closeHour: trimmedText(data.closeHour) ?? openDay?.close ?? DEFAULT_CLOSE,
    services: serviceNames(data.services),
    hours,
  };
}

export interface SeedInput {
  readonly onboarding: OnboardingDefaults;
  readonly identity: WorkspaceIdentity;
  readonly clientId: string;
  readonly times: Times;
  readonly withDemoData: boolean;
}

export function seedDocument(input: SeedInput): LocalBffDocument {
  const { onboarding, identity, times } = input;
  const workspace = input.withDemoData ? demoWorkspace(times, input.clientId) : emptyWorkspace();
  const settings: JsonObject = {
    business_name: onboarding.businessName || identity.businessName || 'Your Business',
    city: onboarding.city,
    open_hour: onboarding.openHour,
    close_hour: onboarding.closeHour,
    services: onboarding.services,
    ...(onboarding.hours ? { hours: onboarding.hours } : {}),
    notifications: { email_enabled: true, sms_enabled: true, quiet_hours_start: '21:00', quiet_hours_end: '07:00' },
    mode: 'live',
    brand: { voice_tone: 'warm', color_accent: '#D6B15A' },
    is_live: true,
    demo_data: input.withDemoData,
    monthly_blog_enabled: false,
    monthly_blog_notify_email_enabled: false,
    weekly_self_learning_enabled: false,
    weekly_self_learning_auto_apply_low_risk: false,
    gbp_autopost_enabled: false,
    gbp_autopost_auto_publish: false,
    gbp_autopost_paused: false,
    gbp_autopost_weekday: 1,
    gbp_autopost_hour: 10,
    gbp_booking_url: null,
    ...TICKETING_DEFAULTS,
    onboarding_completed_at: null,
  };
  return {
    version: DOCUMENT_VERSION,
    client_id: input.clientId,
    generated_at: times.nowIso(),
    settings,
    billing: { plan_tier: 'enterprise', plan_display: 'Enterprise (offline)', owned_addons: [] },
    conversations: workspace.conversations,
    customers: workspace.customers,
    appointments: workspace.appointments,
    attention: workspace.attention,
    reports: workspace.reports,
    mode_change_audit_log: [],
    voice: {
      tenant_override: null,
      chatterbox: { state: 'not_installed', progress: 0, last_progress_at: null, clip: null, error_detail: null },
    },
    widget: widgetDefaults(),
    staff: { members: [], invites: [] },
    notifications: { items: workspace.notifications, last_read_all_at: null },
    reviews: workspace.reviews,
    review_widget_settings: { ...REVIEW_WIDGET_DEFAULTS },
    ace_sessions: workspace.aceSessions,
    extra: {},
  };
}

/** The chat widget as a new workspace has it. */
export function widgetDefaults(): JsonObject {
  return {
    brand_color: '#6366F1',
    brand_color_text: '#FFFFFF',
    logo_url: null,
    position: 'bottom-right',
    greeting: 'Hi! How can we help you today?',
    proactive_message: 'Anything we can help with?',
    proactive_delay_seconds: 45,
    offline_message: "We're away -- leave a message and we'll get back to you.",
    page_greetings: {},
    collect_phone: true,
    business_name_override: null,
  };
}
