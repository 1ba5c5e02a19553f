'use client';

import { cn } from '@/lib/cn';
import { VOICE_PERSONAS, type VoicePersonaId } from '@/lib/voice/personas';
import { LevelMeter } from './level-meter';

export const personaItem = (id: VoicePersonaId) => `persona-${id}`;

/** "Pick a voice style": one card per persona; a click selects it and previews its greeting. */
export function PersonaCards({
  persona,
  playingId,
  onPick,
}: {
  persona: VoicePersonaId;
  playingId: string | null;
  onPick: (persona: VoicePersonaId) => void;
}) {
  return (
    <section className="flex flex-col gap-3" aria-labelledby="voice-style-heading">
      <div>
        <h3 id="voice-style-heading" className="text-heading text-ruvo-text">
          Pick a voice style
        </h3>
        <p className="text-body text-ruvo-text-secondary">Tap to preview</p>
      </div>
      <div className="grid gap-3 md:grid-cols-3">
        {VOICE_PERSONAS.map((item) => {
          const active = item.id === persona;
          return (
            <button
              key={item.id}
              type="button"
              data-persona={item.id}
              aria-pressed={active}
              onClick={() => onPick(item.id)}
              className={cn(
                'ruvo-glass ruvo-glass-hover flex flex-col gap-2 p-4 text-left',
                active && 'ring-1 ring-ruvo-brass',
              )}
            >
              <span className="flex items-center justify-between gap-2">
                <span className="font-semibold text-ruvo-text">{item.label}</span>
                <LevelMeter active={playingId === personaItem(item.id)} />
              </span>
              <span className="text-body text-ruvo-text-secondary">{item.blurb}</span>
              <span className="ruvo-serif-italic text-body text-ruvo-text">“{item.greeting}”</span>
              <span className="text-label font-semibold uppercase tracking-wide text-ruvo-brass">
                {active ? 'Active' : 'Select'}
              </span>
            </button>
          );
        })}
      </div>
    </section>
  );
}
