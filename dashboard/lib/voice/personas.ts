// The voice styles callers can hear and the sample lines the owner can preview, with the speech settings the
// device engine uses for each style.

export type VoicePersonaId = 'calm' | 'warm' | 'direct';

export interface VoicePersona {
  readonly id: VoicePersonaId;
  readonly label: string;
  readonly blurb: string;
  readonly greeting: string;
}

export const VOICE_PERSONAS: readonly VoicePersona[] = [
  {
    id: 'calm',
    label: 'Calm',
    blurb: 'Measured, professional, no urgency. Best for HVAC, plumbing, roofing.',
    greeting: "Hi, you've reached the shop — this is Ruvo. I'm here so we don't miss you. What can I help with today?",
  },
  {
    id: 'warm',
    label: 'Warm',
    blurb: 'Friendly, attentive, a touch personal. Best for salons, dental, vet.',
    greeting:
      "Hello! You've got the right number — this is Ruvo picking up for the team. So glad you called. What can we do for you?",
  },
  {
    id: 'direct',
    label: 'Direct',
    blurb: 'Short sentences, no filler. Best for emergencies, after-hours dispatch.',
    greeting: "Hi, this is Ruvo. The crew is on a job. Tell me what's happening and I'll get you the next opening.",
  },
];

export const DEFAULT_PERSONA: VoicePersonaId = 'calm';

/** The persona of an id; anything else gives Calm. */
export function personaOf(id: string | null | undefined): VoicePersona {
  return VOICE_PERSONAS.find((persona) => persona.id === id) ?? VOICE_PERSONAS[0];
}

/** A stored persona in any case, or null when it names none. */
export function parsePersona(value: unknown): VoicePersonaId | null {
  if (typeof value !== 'string') return null;
  const id = value.toLowerCase();
  return VOICE_PERSONAS.some((persona) => persona.id === id) ? (id as VoicePersonaId) : null;
}

export interface SamplePhrase {
  readonly id: string;
  readonly scenario: string;
  readonly text: string;
}

export const SAMPLE_PHRASES: readonly SamplePhrase[] = [
  {
    id: 'after-hours',
    scenario: 'After-hours inbound',
    text: "We're closed for the day, but I can still book you in for first thing tomorrow — what's the address?",
  },
  {
    id: 'emergency',
    scenario: 'Possible emergency',
    text: 'That sounds urgent. Is anyone hurt or is there active water damage? I can page the on-call tech right now.',
  },
  {
    id: 'quote',
    scenario: 'Quote request',
    text: "Happy to help with a quote. I'll need a few quick details so I can send the right person — is now a good time?",
  },
  {
    id: 'reschedule',
    scenario: 'Reschedule request',
    text: 'No problem at all — let me find another window. Mornings or afternoons easier for you this week?',
  },
  {
    id: 'confirm',
    scenario: 'Day-of confirmation',
    text: "Hey, just confirming we're still on for today between 2 and 4 — anything I should pass along to the tech?",
  },
  {
    id: 'voicemail',
    scenario: 'Customer left a voicemail',
    text: "Got your message — sorry we missed you. I'm sending you a text right now with two next-available windows so you can pick.",
  },
];

export interface SpeechSettings {
  readonly rate: number;
  readonly pitch: number;
}

/** How the device engine speaks each style. */
export const PERSONA_SPEECH: Readonly<Record<VoicePersonaId, SpeechSettings>> = {
  calm: { rate: 0.96, pitch: 0.96 },
  warm: { rate: 1.02, pitch: 1.06 },
  direct: { rate: 1.08, pitch: 0.92 },
};
