// The studio engine's pre-recorded clips and how a text finds its clip: exact text, then a trigger phrase, then the
// clip sharing most words, else the generic greeting. Nothing here reaches the network.
import { personaOf, SAMPLE_PHRASES } from './personas';

export const STUDIO_CLIP_DIR = '/audio/ruvo-studio/';

export interface StudioClip {
  readonly src: string;
  readonly text: string;
  /** Phrases already in normalised form. */
  readonly triggers: readonly string[];
}

/** The sample business and technician the demo call clips name. */
export const STUDIO_BUSINESS_NAME = 'Bright Pipes Plumbing';
export const STUDIO_TECHNICIAN = 'Marcus';

const phrase = (id: string) => SAMPLE_PHRASES.find((item) => item.id === id)!.text;
const clip = (file: string, text: string, triggers: readonly string[]): StudioClip => ({
  src: `${STUDIO_CLIP_DIR}${file}`,
  text,
  triggers,
});

export const STUDIO_CLIPS: readonly StudioClip[] = [
  // Triggers are matched against normalised text, where an apostrophe became a space.
  clip('persona-calm.mp3', personaOf('calm').greeting, ['you ve reached the shop', 'i m here so we don t miss']),
  clip('persona-warm.mp3', personaOf('warm').greeting, ['you ve got the right number', 'ruvo picking up for the team']),
  clip('persona-direct.mp3', personaOf('direct').greeting, ['the crew is on a job', 'i ll get you the next opening']),
  clip('sample-after-hours.mp3', phrase('after-hours'), ['closed for the day', 'first thing tomorrow']),
  clip('sample-emergency.mp3', phrase('emergency'), ['page the on call tech', 'active water damage']),
  clip('sample-quote.mp3', phrase('quote'), ['help with a quote', 'send the right person']),
  clip('sample-reschedule.mp3', phrase('reschedule'), ['find another window', 'mornings or afternoons easier']),
  clip('sample-confirm.mp3', phrase('confirm'), ['just confirming we re still on', 'pass along to the tech']),
  clip('sample-voicemail.mp3', phrase('voicemail'), ['sorry we missed you', 'two next available windows']),
  clip(
    'ruvo-greeting-generic.mp3',
    "Hi there, this is Ruvo — I'm the receptionist for this shop. How can I help you today?",
    ['this is ruvo', 'how can i help you today'],
  ),
  clip(
    'l1-ruvo.mp3',
    `Hi there, this is Ruvo calling on behalf of ${STUDIO_BUSINESS_NAME}. How can I help you today?`,
    [`calling on behalf of ${STUDIO_BUSINESS_NAME.toLowerCase()}`],
  ),
  clip('l3-ruvo.mp3', "Oh no, I'm sorry to hear that. Is it dripping slowly, or more of a steady stream?", [
    'dripping slowly',
    'more of a steady stream',
  ]),
  clip(
    'l5-ruvo.mp3',
    `Okay, let me see — I've got ${STUDIO_TECHNICIAN} available tomorrow at ten in the morning. Want me to lock that in for you?`,
    [`${STUDIO_TECHNICIAN.toLowerCase()} available tomorrow`, 'lock that in for you'],
  ),
];

/** The clip played when no other matches, so the studio engine always has something to say. */
export const FALLBACK_CLIP = STUDIO_CLIPS.find((item) => item.src.endsWith('ruvo-greeting-generic.mp3'))!;

/** The least word overlap that still counts as a match. */
export const WORD_OVERLAP_THRESHOLD = 0.45;

/** Lower case, only a–z, 0–9 and single spaces. */
export function normaliseSpeech(text: string): string {
  return text
    .toLowerCase()
    .replace(/[^a-z0-9 ]/g, ' ')
    .replace(/\s+/g, ' ')
    .trim();
}

const distinctWords = (text: string) => new Set(text.split(' ').filter(Boolean));

/** The clip for a text, or null when none is close enough. */
export function matchStudioClip(text: string, clips: readonly StudioClip[] = STUDIO_CLIPS): StudioClip | null {
  const input = normaliseSpeech(text);
  if (!input) return null;
  const exact = clips.find((item) => normaliseSpeech(item.text) === input);
  if (exact) return exact;
  for (const item of clips) {
    if (item.triggers.some((trigger) => input.includes(normaliseSpeech(trigger)))) return item;
  }
  const words = distinctWords(input);
  let best: StudioClip | null = null;
  let bestScore = -1;
  for (const item of clips) {
    const own = distinctWords(normaliseSpeech(item.text));
    let shared = 0;
    for (const word of words) if (own.has(word)) shared += 1;
    const score = shared / Math.max(words.size, own.size, 1);
    if (score > bestScore) {
      best = item;
      bestScore = score;
    }
  }
  return bestScore >= WORD_OVERLAP_THRESHOLD ? best : null;
}

/** The clip the studio engine plays for a text: its match, else the generic greeting. */
export function studioClipFor(text: string): StudioClip {
  return matchStudioClip(text) ?? FALLBACK_CLIP;
}
