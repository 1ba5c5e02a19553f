'use client';

import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { cn } from '@/lib/cn';
import { BROWSER_ENGINE, currentCard, engineCards, engineLabel } from '@/lib/voice/engines';
import type { VoicePersonaId } from '@/lib/voice/personas';
import type { VoicePreview } from './use-voice-preview-player';

export const ENGINE_TEST_ITEM = 'engine-test';

const DEFAULT_NOTE =
  'Ruvo Studio is the default — same neural voice as the website demo, zero latency, works offline. Browser is the OS fallback. Lifelike is the cloned-voice add-on you train on a 30-second sample of your own voice (see below).';

/** The preview engines as three choosable cards, with a test phrase and the device's voices. */
export function EnginePanel({
  player,
  persona,
  greeting,
}: {
  player: VoicePreview;
  persona: VoicePersonaId;
  greeting: string;
}) {
  const cards = engineCards({
    reply: player.providers,
    error: player.providersError,
    speechSupported: !player.speechUnsupported,
  });
  const card = currentCard(cards, player.engine);
  const chosenVoice = card.engine === BROWSER_ENGINE ? player.voiceForPersona(persona) : null;
  return (
    <div className="flex flex-col gap-4" data-engine-panel="">
      <div className="flex flex-col gap-1">
        <h3 className="flex items-center gap-2 text-heading text-ruvo-text">
          Audio engine
          {player.fetching ? <span className="text-label text-ruvo-brass">Generating…</span> : null}
        </h3>
        <p className="text-body text-ruvo-text-secondary">
          {card.description}{' '}
          {card.engine === BROWSER_ENGINE
            ? chosenVoice
              ? `Best match for the ${persona} voice style: ${chosenVoice.name} · ${chosenVoice.lang}`
              : 'No English voices found on this device.'
            : `The ${persona} voice style uses ${engineLabel(card.engine)} on our side.`}
        </p>
        <p className="text-label text-ruvo-text-muted">{card.available ? DEFAULT_NOTE : card.detail}</p>
      </div>
      <div>
        <Button
          kind="ghost"
          disabled={player.fetching || !card.available}
          onClick={() => player.previewItem(ENGINE_TEST_ITEM, greeting, 'Audio engine test')}
        >
          {player.fetching ? 'Generating…' : 'Play test phrase'}
        </Button>
      </div>
      <div role="radiogroup" aria-label="Audio engine" className="grid gap-3 md:grid-cols-3">
        {cards.map((item) => {
          const checked = item.engine === card.engine;
          return (
            <button
              key={item.engine}
              type="button"
              role="radio"
              aria-checked={checked}
              data-engine={item.engine}
              disabled={!item.available}
              onClick={() => player.setEngine(item.engine)}
              className={cn(
                'ruvo-glass flex flex-col gap-1.5 p-4 text-left disabled:cursor-not-allowed disabled:opacity-60',
                item.available && 'ruvo-glass-hover',
                checked && 'ring-1 ring-ruvo-brass',
              )}
            >
              <span className="flex items-center justify-between gap-2">
                <span className="font-semibold text-ruvo-text">{item.display_name}</span>
                <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
                  {item.available ? 'Ready' : 'Needs install'}
                </span>
              </span>
              <span className="text-body text-ruvo-text-secondary">{item.description}</span>
              {item.available || !item.detail ? null : <span className="text-label text-ruvo-warn">{item.detail}</span>}
              {item.supports_voice_cloning ? <span className="text-label text-ruvo-brass"> Voice cloning</span> : null}
            </button>
          );
        })}
      </div>
      {card.engine === BROWSER_ENGINE ? (
        <Disclosure summary={`Show all ${player.voices.length} installed browser voices`}>
          <ul className="flex flex-col gap-1 text-body text-ruvo-text-secondary">
            {player.voices.map((voice, index) => (
              <li key={`${voice.name}-${index}`}>
                {voice.name} · {voice.lang}
                {voice.localService ? '' : ' · cloud'}
              </li>
            ))}
          </ul>
        </Disclosure>
      ) : null}
      {player.providersError !== null && !player.providers ? (
        <div role="alert" className="ruvo-glass-warm flex flex-col gap-1 p-4">
          <span className="font-semibold text-ruvo-text">Engine catalogue unavailable</span>
          <span className="text-body text-ruvo-text-secondary">
            Backend reported {player.providersError}. Browser previews still work; cloud and lifelike engines need a
            reachable backend.
          </span>
        </div>
      ) : null}
    </div>
  );
}
