'use client';

import { Pause, Play } from 'lucide-react';
import { SectionCard } from '@/components/ui/card';
import { cn } from '@/lib/cn';
import { voicesOf, type VoiceCatalogEntry, type VoiceGender } from '@/lib/voice/catalogue';

export const catalogItem = (id: string) => `catalog-${id}`;

const GENDERS: readonly VoiceGender[] = ['female', 'male'];

export interface VoiceChoiceSectionProps {
  gender: VoiceGender;
  voiceId: string;
  saving: boolean;
  playingId: string | null;
  onGender: (gender: VoiceGender) => void;
  onVoice: (voice: VoiceCatalogEntry) => void;
  onSample: (voice: VoiceCatalogEntry) => void;
}

/** "Who answers the phone": the gender switch and the catalogue voices of the chosen gender. */
export function VoiceChoiceSection(props: VoiceChoiceSectionProps) {
  const { gender, voiceId, saving, playingId, onGender, onVoice, onSample } = props;
  return (
    <SectionCard title="Who answers the phone">
      <div className="flex flex-col gap-4">
        <p className="text-body text-ruvo-text-secondary">
          Pick a male or female voice. Callers hear this on every call. Voice cloning stays off until you turn it on
          separately.
        </p>
        <div
          role="radiogroup"
          aria-label="Voice gender"
          className="inline-flex self-start rounded-full border border-ruvo-border p-1"
        >
          {GENDERS.map((item) => (
            <button
              key={item}
              type="button"
              role="radio"
              aria-checked={item === gender}
              disabled={saving}
              onClick={() => onGender(item)}
              className={cn(
                'min-h-11 rounded-full px-4 text-body capitalize disabled:cursor-not-allowed disabled:opacity-60',
                item === gender ? 'bg-ruvo-brass text-ruvo-bg' : 'text-ruvo-text-secondary',
              )}
            >
              {item}
            </button>
          ))}
        </div>
        <div className="grid gap-3 md:grid-cols-3">
          {voicesOf(gender).map((voice) => {
            const selected = voice.id === voiceId;
            const playing = playingId === catalogItem(voice.id);
            return (
              <div
                key={voice.id}
                data-voice={voice.id}
                data-selected={selected ? 'true' : 'false'}
                className={cn('ruvo-glass flex flex-col gap-2 p-4', selected && 'ring-1 ring-ruvo-brass')}
              >
                <button
                  type="button"
                  aria-pressed={selected}
                  disabled={saving}
                  onClick={() => onVoice(voice)}
                  className="flex flex-col gap-1 text-left disabled:cursor-not-allowed disabled:opacity-60"
                >
                  <span className="font-semibold text-ruvo-text">{voice.label}</span>
                  <span className="text-body text-ruvo-text-secondary">{voice.blurb}</span>
                </button>
                <button
                  type="button"
                  aria-label={`${playing ? 'Pause' : 'Play'} the ${voice.label} sample`}
                  onClick={() => onSample(voice)}
                  className="inline-flex min-h-11 items-center gap-1.5 self-start text-body font-medium text-ruvo-brass hover:text-ruvo-text"
                >
                  {playing ? (
                    <Pause aria-hidden="true" className="size-4" />
                  ) : (
                    <Play aria-hidden="true" className="size-4" />
                  )}
                  {playing ? ' Pause' : 'Play sample'}
                </button>
                <span className="text-label text-ruvo-text-muted">{voice.costNote}</span>
              </div>
            );
          })}
        </div>
      </div>
    </SectionCard>
  );
}
