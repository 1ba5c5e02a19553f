// The voice screen's choices: what the saved settings set the first time they arrive, the greeting shown and when
// it may be saved, and the owner's phone for a test call.
import { findVoice, defaultVoiceFor, type VoiceGender } from './catalogue';
import { DEFAULT_PERSONA, parsePersona, personaOf, type VoicePersonaId } from './personas';
import type { WorkspaceSettings } from '../settings/types';

export interface VoiceChoice {
  persona: VoicePersonaId;
  gender: VoiceGender;
  voiceId: string;
  naturalVoice: boolean;
}

export const DEFAULT_VOICE_CHOICE: VoiceChoice = {
  persona: DEFAULT_PERSONA,
  gender: 'female',
  voiceId: 'heart',
  naturalVoice: false,
};

function parseGender(value: unknown): VoiceGender | null {
  if (typeof value !== 'string') return null;
  const gender = value.toLowerCase();
  return gender === 'male' || gender === 'female' ? gender : null;
}

/** The choices the saved settings give, starting from the screen's current ones (applied once per screen). */
export function choiceFromSettings(settings: WorkspaceSettings, current: VoiceChoice = DEFAULT_VOICE_CHOICE) {
  const next: VoiceChoice = { ...current };
  const persona = parsePersona(settings.voice_persona);
  if (persona) next.persona = persona;
  const gender = parseGender(settings.voice_gender);
  if (gender) next.gender = gender;
  if (typeof settings.voice_id === 'string' && settings.voice_id) next.voiceId = findVoice(settings.voice_id).id;
  else if (gender) next.voiceId = defaultVoiceFor(gender).id;
  if (typeof settings.natural_voice_enabled === 'boolean') next.naturalVoice = settings.natural_voice_enabled;
  return next;
}

/** The body of a voice save: gender, voice and delivery together. */
export function voiceSaveBody(choice: Pick<VoiceChoice, 'gender' | 'voiceId' | 'naturalVoice'>) {
  return { voice_gender: choice.gender, voice_id: choice.voiceId, natural_voice_enabled: choice.naturalVoice };
}

/** The saved persona as the save rule compares it: lower case, Calm when there is none. */
export function savedPersona(settings: WorkspaceSettings): string {
  return typeof settings.voice_persona === 'string' ? settings.voice_persona.toLowerCase() : DEFAULT_PERSONA;
}

/** The greeting in the box: the draft, else the saved text (an empty one too), else the persona's greeting. */
export function shownGreeting(draft: string | null, settings: WorkspaceSettings, persona: VoicePersonaId): string {
  if (draft !== null) return draft;
  if (typeof settings.voice_greeting === 'string') return settings.voice_greeting;
  return personaOf(persona).greeting;
}

/** Save is offered for an edited greeting or a persona other than the saved one. */
export function canSaveGreeting(draft: string | null, settings: WorkspaceSettings, persona: VoicePersonaId) {
  return draft !== null || persona !== savedPersona(settings);
}

/** The number a test call rings: the user's own phone, else the owner alert phone; null when neither is set. */
export function ownerPhone(userPhone: unknown, settings: WorkspaceSettings): string | null {
  for (const value of [userPhone, settings.owner_alert_phone]) {
    if (typeof value === 'string' && value.trim()) return value.trim();
  }
  return null;
}
