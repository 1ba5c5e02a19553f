'use client';

import { useEffect, useState } from 'react';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { cn } from '@/lib/cn';

export const GENERATING_LINES = [
  'Thinking…',
  'Reading your answers',
  'Writing the home page',
  'Laying out your pages',
  'Almost ready',
];
const LINE_MS = 1400;

/** Shown while the pages are written: an orb and a line that moves on every 1.4 s. */
export function GeneratingView() {
  const reduced = useReducedMotion();
  const [index, setIndex] = useState(0);
  useEffect(() => {
    const timer = setInterval(() => setIndex((current) => (current + 1) % GENERATING_LINES.length), LINE_MS);
    return () => clearInterval(timer);
  }, []);
  return (
    <div role="status" className="flex flex-col items-center gap-4 py-10 text-center" data-builder-view="generating">
      <span
        aria-hidden="true"
        className={cn(
          'block size-16 rounded-full bg-[radial-gradient(circle_at_30%_30%,var(--color-ruvo-brass),transparent_70%)] shadow-[0_0_40px_var(--color-ruvo-brass-soft)]',
          !reduced && 'animate-pulse',
        )}
      />
      <p className="text-title text-ruvo-text">{GENERATING_LINES[index]}</p>
      <p className="text-body text-ruvo-text-secondary">
        Writing pages from your answers. This usually takes a few seconds.
      </p>
    </div>
  );
}
