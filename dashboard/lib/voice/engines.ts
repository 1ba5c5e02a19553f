// The preview engines: their labels, the engine chosen when the catalogue arrives, and the three cards of the
// engine panel built from the catalogue reply (or from fallbacks when it is missing).

export const STUDIO_ENGINE = 'ruvo-studio';
export const BROWSER_ENGINE = 'browser';
export const LIFELIKE_ENGINE = 'chatterbox';

export interface VoiceEngineProvider {
  engine: string;
  display_name: string;
  description: string;
  available: boolean;
  requires: string[];
  detail: string | null;
  supports_voice_cloning: boolean;
}

export interface VoiceProvidersReply {
  default_engine?: string;
  providers?: VoiceEngineProvider[];
}

const ENGINE_LABELS: Readonly<Record<string, string>> = {
  'ruvo-studio': 'Ruvo Studio',
  browser: 'Browser',
  edge: 'Studio',
  openai: 'Premium',
  gtts: 'Cloud',
  chatterbox: 'Lifelike',
};

/** The engine's name in toasts and texts; an engine this table does not know is named by its id. */
export function engineLabel(engine: string): string {
  return ENGINE_LABELS[engine] ?? engine;
}

/** The engine to select when the catalogue arrives: its default when usable and not the device's, else none. */
export function engineFromCatalogue(reply: VoiceProvidersReply | null | undefined): string | null {
  const wanted = reply?.default_engine;
  if (!wanted || wanted === BROWSER_ENGINE) return null;
  const provider = reply?.providers?.find((item) => item.engine === wanted);
  return provider?.available === true ? wanted : null;
}

export const CARD_ORDER = [STUDIO_ENGINE, BROWSER_ENGINE, LIFELIKE_ENGINE] as const;

export interface EngineCardInputs {
  reply: VoiceProvidersReply | null;
  /** Set when the catalogue read failed. */
  error: string | null;
  speechSupported: boolean;
}

/** The engine panel's cards: Ruvo Studio, Browser and Lifelike, in that order. */
export function engineCards({ reply, error, speechSupported }: EngineCardInputs): VoiceEngineProvider[] {
  const cards: VoiceEngineProvider[] = [
    {
      engine: BROWSER_ENGINE,
      display_name: 'Browser',
      description: "Your device's built-in voices.  Instant, works offline.",
      available: speechSupported,
      requires: [],
      detail: speechSupported ? null : "This browser doesn't expose speechSynthesis.",
      supports_voice_cloning: false,
    },
  ];
  const providers = Array.isArray(reply?.providers) ? reply.providers : [];
  cards.push(...providers.filter((item) => item && item.engine !== BROWSER_ENGINE));
  if (!cards.some((card) => card.engine === STUDIO_ENGINE)) {
    cards.push({
      engine: STUDIO_ENGINE,
      display_name: 'Ruvo Studio',
      description:
        'The same neural Ruvo voice you hear on the website — pre-rendered clips, no network, instant preview.',
      available: true,
      requires: [],
      detail: null,
      supports_voice_cloning: false,
    });
  }
  if (!cards.some((card) => card.engine === LIFELIKE_ENGINE)) {
    cards.push({
      engine: LIFELIKE_ENGINE,
      display_name: 'Lifelike (Chatterbox)',
      description: 'Open-source lifelike neural TTS by Resemble AI.',
      available: false,
      requires: ['chatterbox-tts'],
      detail: error !== null ? 'Backend unreachable; sign in to surface availability.' : 'Loading…',
      supports_voice_cloning: true,
    });
  }
  return CARD_ORDER.map((engine) => cards.find((card) => card.engine === engine)!);
}

/** The card of the selected engine, else the first. */
export function currentCard(cards: readonly VoiceEngineProvider[], engine: string): VoiceEngineProvider {
  return cards.find((card) => card.engine === engine) ?? cards[0];
}
