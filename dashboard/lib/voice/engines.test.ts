import { describe, expect, it } from 'vitest';
import { engineCards, engineFromCatalogue, engineLabel, type VoiceEngineProvider } from './engines';

const provider = (engine: string, available = true): VoiceEngineProvider => ({
  engine,
  display_name: engine.toUpperCase(),
  description: `${engine} text`,
  available,
  requires: [],
  detail: null,
  supports_voice_cloning: false,
});

describe('engine labels', () => {
  it.each([
    ['ruvo-studio', 'Ruvo Studio'],
    ['browser', 'Browser'],
    ['edge', 'Studio'],
    ['openai', 'Premium'],
    ['gtts', 'Cloud'],
    ['chatterbox', 'Lifelike'],
    ['piper', 'piper'],
  ])('%s is %s', (engine, label) => expect(engineLabel(engine)).toBe(label));
});

describe('the engine chosen from the catalogue', () => {
  it.each([
    [{ default_engine: 'browser', providers: [provider('browser')] }, null],
    [{ default_engine: 'chatterbox', providers: [provider('chatterbox')] }, 'chatterbox'],
    [{ default_engine: 'chatterbox', providers: [provider('chatterbox', false)] }, null],
    [{ default_engine: 'openai', providers: [] }, null],
    [{}, null],
  ])('%j selects %j', (reply, engine) => expect(engineFromCatalogue(reply)).toBe(engine));
});

describe('the engine cards', () => {
  it('without a catalogue: three fallback cards, Lifelike unreachable after a failure', () => {
    const cards = engineCards({ reply: null, error: 'Network down', speechSupported: true });
    expect(cards.map((card) => [card.engine, card.available, card.detail])).toEqual([
      ['ruvo-studio', true, null],
      ['browser', true, null],
      ['chatterbox', false, 'Backend unreachable; sign in to surface availability.'],
    ]);
  });

  it('while the catalogue loads, Lifelike says so; the browser card follows the device', () => {
    const cards = engineCards({ reply: null, error: null, speechSupported: false });
    expect(cards[1]).toMatchObject({ available: false, detail: "This browser doesn't expose speechSynthesis." });
    expect(cards[2].detail).toBe('Loading…');
  });

  it("keeps the reply's cards except its browser entry, and shows no other engine", () => {
    const cards = engineCards({
      reply: { providers: [provider('openai'), provider('browser'), provider('chatterbox'), provider('ruvo-studio')] },
      error: null,
      speechSupported: true,
    });
    expect(cards.map((card) => card.display_name)).toEqual(['RUVO-STUDIO', 'Browser', 'CHATTERBOX']);
  });
});
