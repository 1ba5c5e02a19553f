'use client';

import { Pause, Play } from 'lucide-react';
import { SAMPLE_PHRASES } from '@/lib/voice/personas';
import { LevelMeter } from './level-meter';

/** "Sample phrases": each row previews its line. */
export function SamplePhrases({
  playingId,
  onPreview,
}: {
  playingId: string | null;
  onPreview: (id: string, text: string, label: string) => void;
}) {
  return (
    <section className="flex flex-col gap-3" aria-labelledby="sample-phrases-heading">
      <h3 id="sample-phrases-heading" className="text-heading text-ruvo-text">
        Sample phrases
      </h3>
      <ul className="flex flex-col gap-2">
        {SAMPLE_PHRASES.map((phrase) => {
          const playing = playingId === phrase.id;
          return (
            <li key={phrase.id}>
              <button
                type="button"
                data-phrase={phrase.id}
                aria-pressed={playing}
                onClick={() => onPreview(phrase.id, phrase.text, phrase.scenario)}
                className="ruvo-ledger-row flex w-full items-start gap-3 px-3 py-2 text-left"
              >
                {playing ? (
                  <Pause aria-hidden="true" className="mt-1 size-4 shrink-0 text-ruvo-brass" />
                ) : (
                  <Play aria-hidden="true" className="mt-1 size-4 shrink-0 text-ruvo-brass" />
                )}
                <span className="flex min-w-0 flex-1 flex-col gap-0.5">
                  <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
                    {phrase.scenario}
                  </span>
                  <span className="text-body text-ruvo-text">“{phrase.text}”</span>
                </span>
                <LevelMeter active={playing} className="mt-1" />
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
