'use client';

import { m } from 'motion/react';
import type { ReactNode } from 'react';
import { progressValue } from '@/lib/progress';
import { useReducedMotion } from './use-reduced-motion';

/** A label with the rounded percentage over a bar filled to the value. */
export function ProgressBar({ value, label }: { value: number; label?: ReactNode }) {
  const reduced = useReducedMotion();
  const percent = progressValue(value);
  const rounded = Math.round(percent);
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-center justify-between text-label text-ruvo-text-secondary">
        <span>{label}</span>
        <span className="ruvo-tabular">{rounded}%</span>
      </div>
      <div
        role="progressbar"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={rounded}
        className="h-2 overflow-hidden rounded-full bg-ruvo-surface-2"
      >
        <m.div
          className="h-full rounded-full bg-ruvo-brass"
          initial={false}
          animate={{ width: `${percent}%` }}
          transition={reduced ? { duration: 0 } : { type: 'spring', stiffness: 140, damping: 22 }}
        />
      </div>
    </div>
  );
}
