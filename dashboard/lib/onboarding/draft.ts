// The set-up wizard's answers as one local draft: read back after a reload, merged over the defaults, and filled
// from what the owner already told us elsewhere without ever replacing what they typed.
import { IDENTITY_KEY, ONBOARDING_DATA_KEY } from '../offline/storage-keys';
import { WEEK_DAYS as WEEK, type BusinessHours, type DayHours } from '../forms/hours';
import { readStored, type KeyValueStorage } from '../page-storage';
import { isPlaceholderBusinessName } from '../workspace/business-name';
import { WIZARD_STEP_COUNT } from './steps';

export const DRAFT_KEY = 'ruvo-onboarding-wizard-v4';
/** Older drafts, read (newest first) but never removed. */
export const LEGACY_DRAFT_KEYS = ['ruvo-onboarding-wizard-v3'] as const;

export type WeekHours = BusinessHours;

export type CalendarProvider = 'internal' | 'google' | 'outlook' | 'calcom';
export const CALENDAR_PROVIDERS: readonly CalendarProvider[] = ['internal', 'google', 'outlook', 'calcom'];

export interface DraftService {
  name: string;
  duration_minutes: number;
  emergency: boolean;
  price_cents: number | null;
  source?: 'website';
}

export interface DraftFaq {
  question: string;
  answer: string;
  source?: 'website';
}

export interface OnboardingDraft {
  businessName: string;
  contactName: string;
  city: string;
  cityLat: number | null;
  cityLng: number | null;
  cityState: string | null;
  profession: string;
  industryDescription: string;
  ownerAlertPhone: string;
  businessPhone: string;
  notificationEmail: string;
  browserTimezone: string;
  websiteUrl: string;
  ruvoNumber: string;
  hoursFromWebsite: boolean;
  services: DraftService[];
  faqs: DraftFaq[];
  hours: WeekHours;
  calendarProvider: CalendarProvider;
  calendarHandle: string;
  voiceGender: 'female' | 'male';
  voiceId: string;
  stepIdx: number;
}

export const INDUSTRY_DESCRIPTION_MAX = 500;

const open = (from: string, to: string): DayHours => ({ open: from, close: to, closed: false });

/** The wizard's own default week: Saturday morning open, unlike the settings editor's. */
export const WIZARD_DEFAULT_HOURS: WeekHours = {
  monday: open('08:00', '17:00'),
  tuesday: open('08:00', '17:00'),
  wednesday: open('08:00', '17:00'),
  thursday: open('08:00', '17:00'),
  friday: open('08:00', '17:00'),
  saturday: open('09:00', '13:00'),
  sunday: { open: '00:00', close: '00:00', closed: true },
};

/** What picking an address suggestion sets: the label's text before its first comma, the place and its state. */
export function pickedCity(suggestion: { label: string; lat: number; lng: number; state: string | null }) {
  return {
    city: suggestion.label.split(',')[0].trim(),
    cityLat: suggestion.lat,
    cityLng: suggestion.lng,
    cityState: suggestion.state,
  };
}

export const emptyService = (): DraftService => ({
  name: '',
  duration_minutes: 60,
  emergency: false,
  price_cents: null,
});

export function defaultDraft(): OnboardingDraft {
  return {
    businessName: '',
    contactName: '',
    city: '',
    cityLat: null,
    cityLng: null,
    cityState: null,
    profession: '',
    industryDescription: '',
    ownerAlertPhone: '',
    businessPhone: '',
    notificationEmail: '',
    browserTimezone: '',
    websiteUrl: '',
    ruvoNumber: '',
    hoursFromWebsite: false,
    services: [emptyService()],
    faqs: [],
    hours: copyHours(WIZARD_DEFAULT_HOURS),
    calendarProvider: 'internal',
    calendarHandle: '',
    voiceGender: 'female',
    voiceId: 'heart',
    stepIdx: 0,
  };
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown, fallback: string) => (typeof value === 'string' ? value : fallback);
const filledText = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';
const finiteOrNull = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : null);

export function copyHours(hours: WeekHours): WeekHours {
  return Object.fromEntries(WEEK.map((day) => [day, { ...hours[day] }])) as WeekHours;
}

/** Hours laid day by day over `base`: a day is taken when its times are texts and `closed` a boolean. */
export function layHours(base: WeekHours, over: unknown): WeekHours {
  const hours = copyHours(base);
  if (!isRecord(over)) return hours;
  for (const day of WEEK) {
    const entry = over[day];
    if (!isRecord(entry)) continue;
    const { open: from, close: to, closed } = entry;
    if (filledText(from) && filledText(to) && typeof closed === 'boolean') {
      hours[day] = { open: from, close: to, closed };
    }
  }
  return hours;
}

export const sameHours = (a: WeekHours, b: WeekHours) =>
  WEEK.every((day) => a[day].open === b[day].open && a[day].close === b[day].close && a[day].closed === b[day].closed);

function readService(value: unknown): DraftService | null {
  if (typeof value === 'string') return { ...emptyService(), name: value };
  if (!isRecord(value)) return null;
  const duration = finiteOrNull(value.duration_minutes);
  const price = finiteOrNull(value.price_cents);
  return {
    name: text(value.name, ''),
    duration_minutes: duration !== null && duration > 0 ? Math.round(duration) : 60,
    emergency: value.emergency === true,
    price_cents: price !== null && price >= 0 ? Math.round(price) : null,
    ...(value.source === 'website' ? { source: 'website' as const } : {}),
  };
}

function readFaq(value: unknown): DraftFaq | null {
  if (!isRecord(value)) return null;
  return {
    question: text(value.question, ''),
    answer: text(value.answer, ''),
    ...(value.source === 'website' ? { source: 'website' as const } : {}),
  };
}

const TEXT_FIELDS = [
  'businessName',
  'contactName',
  'city',
  'profession',
  'ownerAlertPhone',
  'businessPhone',
  'notificationEmail',
  'browserTimezone',
  'websiteUrl',
  'ruvoNumber',
  'calendarHandle',
  'voiceId',
] as const;

/** A stored draft merged over the defaults, each field only when it has its kind. */
export function mergeDraft(stored: unknown): OnboardingDraft {
  const draft = defaultDraft();
  if (!isRecord(stored)) return draft;
  for (const field of TEXT_FIELDS) draft[field] = text(stored[field], draft[field]);
  draft.industryDescription = text(stored.industryDescription, '').slice(0, INDUSTRY_DESCRIPTION_MAX);
  draft.cityLat = finiteOrNull(stored.cityLat);
  draft.cityLng = finiteOrNull(stored.cityLng);
  draft.cityState = typeof stored.cityState === 'string' && stored.cityState.trim() !== '' ? stored.cityState : null;
  draft.hoursFromWebsite = stored.hoursFromWebsite === true;
  if (Array.isArray(stored.services) && stored.services.length > 0) {
    const services = stored.services.map(readService).filter((row): row is DraftService => row !== null);
    if (services.length > 0) draft.services = services;
  }
  if (Array.isArray(stored.faqs)) draft.faqs = stored.faqs.map(readFaq).filter((faq): faq is DraftFaq => faq !== null);
  draft.hours = layHours(WIZARD_DEFAULT_HOURS, stored.hours);
  if (CALENDAR_PROVIDERS.includes(stored.calendarProvider as CalendarProvider)) {
    draft.calendarProvider = stored.calendarProvider as CalendarProvider;
  }
  if (stored.voiceGender === 'male' || stored.voiceGender === 'female') draft.voiceGender = stored.voiceGender;
  const step = stored.stepIdx;
  if (typeof step === 'number' && Number.isInteger(step) && step >= 0 && step < WIZARD_STEP_COUNT) {
    draft.stepIdx = step;
  }
  return draft;
}

/** The JSON object stored under `key`; missing, unreadable or not an object reads as null. */
export function readStoredObject(storage: KeyValueStorage | null, key: string): Record<string, unknown> | null {
  const stored = readStored(storage, key);
  if (stored === null) return null;
  try {
    const value: unknown = JSON.parse(stored);
    return isRecord(value) ? value : null;
  } catch {
    return null;
  }
}

function readDraftText(storage: KeyValueStorage | null, key: string): Record<string, unknown> | null {
  const value = readStoredObject(storage, key);
  return value && Object.keys(value).length > 0 ? value : null;
}

/** The stored draft: the current key, else the first legacy key holding one; null when there is none. */
export function readStoredDraft(storage: KeyValueStorage | null): OnboardingDraft | null {
  for (const key of [DRAFT_KEY, ...LEGACY_DRAFT_KEYS]) {
    const stored = readDraftText(storage, key);
    if (stored) return mergeDraft(stored);
  }
  return null;
}

export function writeDraft(storage: KeyValueStorage | null, draft: OnboardingDraft): void {
  try {
    storage?.setItem(DRAFT_KEY, JSON.stringify(draft));
  } catch {
    // A full storage only costs resuming after a reload.
  }
}

export function removeDraft(storage: KeyValueStorage | null): void {
  try {
    storage?.removeItem(DRAFT_KEY);
  } catch {
    // Nothing else reads it once set-up is done.
  }
}

/** The fields other records may fill while they are still blank. */
export type PrefillField =
  | 'businessName'
  | 'contactName'
  | 'city'
  | 'businessPhone'
  | 'ownerAlertPhone'
  | 'notificationEmail'
  | 'browserTimezone';

export type Prefill = Partial<Record<PrefillField, unknown>>;

const filled = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

/** Fills each blank field from the sources, the first source with a value winning; typed values stay. */
export function fillBlanks(draft: OnboardingDraft, ...sources: Prefill[]): OnboardingDraft {
  const next = { ...draft };
  for (const source of sources) {
    for (const [field, value] of Object.entries(source) as [PrefillField, unknown][]) {
      if (next[field].trim() !== '' || !filled(value)) continue;
      if (field === 'businessName' && isPlaceholderBusinessName(value)) continue;
      next[field] = value.trim();
    }
  }
  return next;
}

const pick = (record: Record<string, unknown> | null, key: string) => record?.[key];

export function identityPrefill(storage: KeyValueStorage | null): Prefill {
  const identity = readStoredObject(storage, IDENTITY_KEY);
  return {
    businessName: pick(identity, 'businessName'),
    contactName: pick(identity, 'contactName'),
    notificationEmail: pick(identity, 'email'),
    city: pick(identity, 'city'),
    businessPhone: filled(pick(identity, 'business_phone'))
      ? pick(identity, 'business_phone')
      : pick(identity, 'phone'),
  };
}

export function onboardingDataPrefill(storage: KeyValueStorage | null): Prefill {
  const data = readStoredObject(storage, ONBOARDING_DATA_KEY);
  return {
    businessName: pick(data, 'businessName'),
    city: pick(data, 'city'),
    businessPhone: pick(data, 'businessPhone'),
  };
}

export function userPrefill(user: Record<string, unknown> | null | undefined): Prefill {
  if (!user) return {};
  return {
    businessName: user.business_name,
    contactName: user.display_name,
    notificationEmail: user.email,
    ownerAlertPhone: user.phone,
  };
}

export function settingsPrefill(reply: unknown): Prefill {
  if (!isRecord(reply)) return {};
  const settings = isRecord(reply.settings) ? reply.settings : {};
  const client = isRecord(reply.client) ? reply.client : {};
  return {
    businessName: isPlaceholderBusinessName(settings.business_name) ? client.name : settings.business_name,
    notificationEmail: settings.notification_email,
    city: settings.city,
    businessPhone: settings.business_phone,
    ownerAlertPhone: settings.owner_alert_phone,
    browserTimezone: settings.timezone,
  };
}

/**
 * The draft the wizard opens with: the stored one (or the defaults), filled from the stored identity, the finished
 * onboarding answers and the signed-in user, with the identity's time zone or the browser's.
 */
export function loadDraft(
  storage: KeyValueStorage | null,
  user: Record<string, unknown> | null | undefined,
  browserZone: string | null | undefined,
): OnboardingDraft {
  const draft = readStoredDraft(storage) ?? defaultDraft();
  const identity = readStoredObject(storage, IDENTITY_KEY);
  return fillBlanks(draft, identityPrefill(storage), onboardingDataPrefill(storage), userPrefill(user), {
    browserTimezone: filled(identity?.timezone) ? identity.timezone : filled(browserZone) ? browserZone : 'UTC',
  });
}
