'use client';

import { Check, Circle, LoaderCircle } from 'lucide-react';
import { useEffect, useState } from 'react';
import { cn } from '@/lib/cn';
import { WAITING_STEPS } from '@/lib/next-step';
import { secondsText, stepIndex } from '@/lib/progress';
import { useReducedMotion } from './use-reduced-motion';

export interface ThinkingIndicatorProps {
  active: boolean;
  steps?: readonly string[];
  stepMs?: number;
}

const TICK_MS = 80;
const REDUCED_TICK_MS = 250;

/** "Thinking 1.4s" over a list of steps that advance with the time since the indicator became active. */
export function ThinkingIndicator({ active, steps = WAITING_STEPS.question, stepMs = 700 }: ThinkingIndicatorProps) {
  const reduced = useReducedMotion();
  const [startedAt, setStartedAt] = useState<number | null>(null);
  const [now, setNow] = useState(0);

  useEffect(() => {
    if (!active) {
      setStartedAt(null);
      return;
    }
    const start = Date.now();
    setStartedAt(start);
    setNow(start);
    const timer = setInterval(() => setNow(Date.now()), reduced ? REDUCED_TICK_MS : TICK_MS);
    return () => clearInterval(timer);
  }, [active, reduced]);

  if (!active || startedAt === null) return null;
  const elapsed = Math.max(0, now - startedAt);
  const current = stepIndex(elapsed, stepMs, steps.length);
  return (
    <div role="status" className="flex flex-col gap-2 text-body">
      <p className="flex items-center gap-2 text-ruvo-text-secondary">
        <span className="ruvo-generating-orb" aria-hidden="true" />
        <span className="ruvo-tabular">Thinking {secondsText(elapsed)}</span>
      </p>
      <ol className="flex flex-col gap-1">
        {steps.map((label, index) => {
          const state = index < current ? 'done' : index === current ? 'running' : 'waiting';
          return (
            <li
              key={label}
              data-state={state}
              className={cn(
                'flex items-center gap-2',
                state === 'done' && 'text-ruvo-ok',
                state === 'running' && 'text-ruvo-text',
                state === 'waiting' && 'text-ruvo-text-muted',
              )}
            >
              {state === 'done' ? (
                <Check aria-hidden="true" className="size-4" />
              ) : state === 'running' ? (
                <LoaderCircle aria-hidden="true" className={cn('size-4', !reduced && 'animate-spin')} />
              ) : (
                <Circle aria-hidden="true" className="size-4" />
              )}
              {label}
            </li>
          );
        })}
      </ol>
    </div>
  );
}
