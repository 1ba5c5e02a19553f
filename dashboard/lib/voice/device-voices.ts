// Choosing the device voice that best fits a voice style, from what the device's speech synthesis offers.
import type { VoicePersonaId } from './personas';

/** The fields of a device voice the choice reads (a SpeechSynthesisVoice has them all). */
export interface DeviceVoice {
  readonly name: string;
  readonly lang: string;
  readonly localService: boolean;
  readonly default: boolean;
}

/** Voice names, best first, that suit each style on the common desktop and phone systems. */
export const PREFERRED_VOICE_NAMES: Readonly<Record<VoicePersonaId, readonly string[]>> = {
  calm: ['Aria', 'Jenny', 'Samantha', 'Allison', 'Ava', 'Google US English', 'Susan', 'Zira'],
  warm: ['Ava', 'Jenny', 'Samantha', 'Karen', 'Moira', 'Tessa', 'Google UK English Female', 'Hazel'],
  direct: ['Guy', 'Davis', 'Alex', 'Daniel', 'Tom', 'Aaron', 'Google UK English Male', 'David'],
};

const QUALITY_WORDS = ['neural', 'premium', 'enhanced', 'natural', 'online', 'hd'];

function score(voice: DeviceVoice, preferred: readonly string[]): number {
  const name = voice.name.toLowerCase();
  const lang = voice.lang.toLowerCase();
  let total = 0;
  const place = preferred.findIndex((wanted) => name.includes(wanted.toLowerCase()));
  if (place >= 0) total += 100 - 5 * place;
  if (QUALITY_WORDS.some((word) => name.includes(word))) total += 25;
  if (lang.startsWith('en-us')) total += 12;
  else if (lang.startsWith('en-gb')) total += 8;
  if (!voice.localService) total += 5;
  if (voice.default) total += 3;
  return total;
}

/** The best device voice for a style: English ones first (all when there are none), the earlier on a tie. */
export function voiceForPersona<V extends DeviceVoice>(voices: readonly V[], persona: VoicePersonaId): V | null {
  if (voices.length === 0) return null;
  const english = voices.filter((voice) => voice.lang.toLowerCase().startsWith('en'));
  const candidates = english.length > 0 ? english : voices;
  const preferred = PREFERRED_VOICE_NAMES[persona] ?? [];
  let best = candidates[0];
  let bestScore = 0;
  for (const voice of candidates) {
    const value = score(voice, preferred);
    if (value > bestScore) {
      best = voice;
      bestScore = value;
    }
  }
  return best;
}
