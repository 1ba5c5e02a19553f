// What Go live saves: the settings body built from the wizard's draft.
import { defaultVoiceFor } from '../voice/catalogue';
import type { OnboardingDraft } from './draft';
import { stateTimeZone } from './time-zones';

export const DEFAULT_SETUP_BUSINESS_NAME = 'Your Business';

const MIN_MINUTES = 5;
const MAX_MINUTES = 480;

/** A duration in whole minutes held to 5..480; not a number gives an hour. */
export function setupDuration(minutes: unknown): number {
  if (typeof minutes !== 'number' || !Number.isFinite(minutes)) return 60;
  return Math.min(MAX_MINUTES, Math.max(MIN_MINUTES, Math.round(minutes)));
}

/** The ten digits of a US number (a leading 1 of eleven dropped), or undefined. */
export function tenDigits(phone: string): string | undefined {
  let digits = phone.replace(/\D/g, '');
  if (digits.length === 11 && digits.startsWith('1')) digits = digits.slice(1);
  return digits.length === 10 ? digits : undefined;
}

export interface SetupService {
  name: string;
  duration_minutes: number;
  emergency: boolean;
  price_cents?: number;
}

export function setupServices(draft: OnboardingDraft): SetupService[] {
  return draft.services.flatMap((service) => {
    const name = service.name.trim();
    if (name === '') return [];
    const price = service.price_cents;
    return [
      {
        name,
        duration_minutes: setupDuration(service.duration_minutes),
        emergency: service.emergency === true,
        ...(typeof price === 'number' && Number.isFinite(price) && price >= 0
          ? { price_cents: Math.round(price) }
          : {}),
      },
    ];
  });
}

const trimmed = (value: string) => value.trim();

/** The zone Go live saves: the picked state's, else the draft's, else the system's, else UTC. */
export function setupTimeZone(draft: OnboardingDraft, systemZone: string | null | undefined): string {
  return (
    stateTimeZone(draft.cityState) ||
    trimmed(draft.browserTimezone) ||
    (typeof systemZone === 'string' ? systemZone.trim() : '') ||
    'UTC'
  );
}

export function setupSettingsBody(draft: OnboardingDraft, systemZone?: string | null): Record<string, unknown> {
  const city = trimmed(draft.city);
  const gender = draft.voiceGender === 'male' ? 'male' : 'female';
  const body: Record<string, unknown> = {
    business_name: trimmed(draft.businessName) || DEFAULT_SETUP_BUSINESS_NAME,
    city,
    service_area_lat: city !== '' ? draft.cityLat : null,
    service_area_lng: city !== '' ? draft.cityLng : null,
    timezone: setupTimeZone(draft, systemZone),
    services: setupServices(draft),
    hours: draft.hours,
  };
  if (trimmed(draft.ownerAlertPhone)) body.owner_alert_phone = trimmed(draft.ownerAlertPhone);
  if (trimmed(draft.notificationEmail)) body.notification_email = trimmed(draft.notificationEmail);
  if (tenDigits(draft.businessPhone)) body.business_phone = trimmed(draft.businessPhone);
  if (trimmed(draft.profession)) body.primary_profession = trimmed(draft.profession);
  if (trimmed(draft.industryDescription)) body.industry_description = trimmed(draft.industryDescription);
  body.voice_gender = gender;
  body.voice_id = trimmed(draft.voiceId) || defaultVoiceFor(gender).id;
  return body;
}
