'use client';

import { useEffect, useState } from 'react';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { cn } from '@/lib/cn';
import { displayTime } from '@/lib/forms/time';
import { sampleQuestion, sampleReply, typedPart } from '@/lib/onboarding/sample';
import { defaultVoiceFor, type VoiceGender } from '@/lib/voice/catalogue';
import type { StepProps } from './step-props';
import { StepHeading } from './wizard-frame';

const TICK_MS = 30;
const GENDERS: readonly { value: VoiceGender; label: string }[] = [
  { value: 'female', label: 'Female' },
  { value: 'male', label: 'Male' },
];

/** The reply typed out two characters a tick, from the start whenever it changes; whole under reduced motion. */
function useTypedText(text: string): string {
  const reduced = useReducedMotion();
  const [ticks, setTicks] = useState(0);
  useEffect(() => {
    setTicks(0);
    if (reduced) return;
    const timer = window.setInterval(() => {
      setTicks((count) => {
        if (count * 2 >= text.length) window.clearInterval(timer);
        return count + 1;
      });
    }, TICK_MS);
    return () => window.clearInterval(timer);
  }, [text, reduced]);
  return reduced ? text : typedPart(text, ticks);
}

export function StepTest({ draft, update }: StepProps) {
  const reply = sampleReply(draft, displayTime);
  const typed = useTypedText(reply);
  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="Let's test your AI front desk."
        kicker="Here's how Ruvo would answer a missed call from a new lead — based on what you just told us."
      />
      <div role="radiogroup" aria-label="Voice gender" className="flex gap-2">
        {GENDERS.map((gender) => (
          <button
            key={gender.value}
            type="button"
            role="radio"
            aria-checked={draft.voiceGender === gender.value}
            onClick={() => update({ voiceGender: gender.value, voiceId: defaultVoiceFor(gender.value).id })}
            className={cn(
              'min-h-11 rounded-full border px-4 text-body',
              draft.voiceGender === gender.value
                ? 'border-ruvo-brass bg-ruvo-brass-soft text-ruvo-text'
                : 'border-ruvo-border-bright text-ruvo-text-secondary',
            )}
          >
            {gender.label}
          </button>
        ))}
      </div>
      <p className="text-label text-ruvo-text-muted">Callers hear this voice on every call. Voice cloning stays off.</p>
      <div data-sample="" className="ruvo-glass flex flex-col gap-3 p-4">
        <p data-sample-caller="" className="self-start rounded-lg bg-ruvo-surface-2 px-3 py-2 text-body text-ruvo-text">
          {sampleQuestion(draft)}
        </p>
        <p
          data-sample-reply=""
          aria-label={reply}
          className="self-end rounded-lg bg-ruvo-brass-soft px-3 py-2 text-body text-ruvo-text"
        >
          {typed === '' ? '…' : typed}
        </p>
      </div>
    </div>
  );
}
