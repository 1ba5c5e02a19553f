'use client';

import { Pause, Play } from 'lucide-react';
import { useMemo, useRef, useState } from 'react';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { cn } from '@/lib/cn';
import { BAR_COUNT, BAR_SEED, readOut, recordingLength } from '@/lib/calls/player';
import { barHeights } from '@/lib/progress';

export interface RecordingPlayerProps {
  src: string;
  /** The length the log knows, shown until the audio reports its own. */
  durationSeconds: number | null;
}

/** One call's recording: a round play/pause button, decorative bars and the time read-out. */
export function RecordingPlayer({ src, durationSeconds }: RecordingPlayerProps) {
  const audio = useRef<HTMLAudioElement>(null);
  const reduced = useReducedMotion();
  const [playing, setPlaying] = useState(false);
  const [position, setPosition] = useState(0);
  const [audioSeconds, setAudioSeconds] = useState<number | undefined>(undefined);
  const heights = useMemo(() => barHeights(BAR_COUNT, BAR_SEED), []);
  const length = recordingLength(durationSeconds, audioSeconds);
  const moving = playing && !reduced;

  async function toggle() {
    const element = audio.current;
    if (!element) return;
    if (playing) {
      element.pause();
      return;
    }
    try {
      await element.play();
      setPlaying(true);
    } catch {
      // A recording that cannot play leaves the button as it was.
      setPlaying(false);
    }
  }

  const readLength = () => setAudioSeconds(audio.current?.duration);

  return (
    <div className="flex items-center gap-3" data-recording-player>
      <audio
        ref={audio}
        src={src}
        preload="metadata"
        onLoadedMetadata={readLength}
        onDurationChange={readLength}
        onTimeUpdate={() => setPosition(audio.current?.currentTime ?? 0)}
        onPause={() => setPlaying(false)}
        onEnded={() => {
          if (audio.current) audio.current.currentTime = 0;
          setPosition(0);
          setPlaying(false);
        }}
      />
      <button
        type="button"
        aria-label={playing ? 'Pause recording' : 'Play recording'}
        onClick={() => void toggle()}
        className="inline-flex size-11 shrink-0 items-center justify-center rounded-full bg-ruvo-brass text-ruvo-bg hover:brightness-110"
      >
        {playing ? <Pause aria-hidden="true" className="size-5" /> : <Play aria-hidden="true" className="size-5" />}
      </button>
      <span aria-hidden="true" data-bars={moving ? 'moving' : 'still'} className="flex h-4 items-center gap-0.5">
        {heights.map((height, index) => (
          <span
            key={index}
            className={cn('ruvo-wave-bar w-1 rounded-full bg-ruvo-brass/70', moving && 'ruvo-wave-bar-moving')}
            style={{ height: `${height}px`, animationDelay: moving ? `${(index % 6) * 90}ms` : undefined }}
          />
        ))}
      </span>
      <span className="ruvo-tabular text-label text-ruvo-text-secondary" data-read-out>
        {readOut(position, playing, length)}
      </span>
    </div>
  );
}
