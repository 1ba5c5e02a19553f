// The voices callers can hear: a fixed list, shown by the voice screen and served by the offline back end.

export type VoiceGender = 'female' | 'male';

export interface VoiceCatalogEntry {
  readonly id: string;
  readonly label: string;
  readonly gender: VoiceGender;
  readonly style: 'warm' | 'professional';
  readonly sampleText: string;
  readonly costNote: string;
  readonly blurb: string;
}

const SAMPLE_TEXT = "Hi, you've reached the shop. How can I help you today?";
const COST_NOTE = 'Included with your plan — no extra per-minute charge.';

function voice(id: string, label: string, gender: VoiceGender, style: VoiceCatalogEntry['style'], blurb: string) {
  return { id, label, gender, style, sampleText: SAMPLE_TEXT, costNote: COST_NOTE, blurb };
}

export const VOICE_CATALOGUE: readonly VoiceCatalogEntry[] = [
  voice('heart', 'Heart', 'female', 'warm', 'Warm American female. Default.'),
  voice('bella', 'Bella', 'female', 'professional', 'Clear professional female.'),
  voice('jessica', 'Jessica', 'female', 'warm', 'Softer, more conversational female.'),
  voice('adam', 'Adam', 'male', 'warm', 'Warm American male. Default when you pick Male.'),
  voice('michael', 'Michael', 'male', 'professional', 'Steady professional male.'),
  voice('fenrir', 'Fenrir', 'male', 'warm', 'Deeper male, still conversational.'),
];

export const DEFAULT_FEMALE_VOICE_ID = 'heart';
export const DEFAULT_MALE_VOICE_ID = 'adam';

/** The voice of an id; an unknown id gives the first voice. */
export function findVoice(id: string | null | undefined): VoiceCatalogEntry {
  return VOICE_CATALOGUE.find((entry) => entry.id === id) ?? VOICE_CATALOGUE[0];
}

/** `male` gives the male default, anything else the female one. */
export function defaultVoiceFor(gender: string | null | undefined): VoiceCatalogEntry {
  return findVoice(gender === 'male' ? DEFAULT_MALE_VOICE_ID : DEFAULT_FEMALE_VOICE_ID);
}

/** The voices of one gender, in catalogue order. */
export function voicesOf(gender: VoiceGender): VoiceCatalogEntry[] {
  return VOICE_CATALOGUE.filter((entry) => entry.gender === gender);
}
