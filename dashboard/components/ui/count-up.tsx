'use client';

import { useEffect, useState } from 'react';
import { COUNT_UP_MS, countUpValue } from '@/lib/count-up';
import { useReducedMotion } from './use-reduced-motion';

/**
 * A figure that counts up from 0 to `value` over 0.9 s each time the value changes, written by `format`; under
 * reduced motion it shows the value at once. Assistive technology reads the final value, not the frames.
 */
export function CountUp({
  value,
  format = (shown) => Math.round(shown).toLocaleString('en-US'),
  duration = COUNT_UP_MS,
  className,
}: {
  value: number;
  format?: (value: number) => string;
  duration?: number;
  className?: string;
}) {
  const reduced = useReducedMotion();
  const [shown, setShown] = useState<number | null>(null);

  useEffect(() => {
    if (reduced) return;
    let frame = 0;
    const start = performance.now();
    const tick = (now: number) => {
      const next = countUpValue(value, now - start, duration);
      setShown(next);
      if (next !== value) frame = requestAnimationFrame(tick);
    };
    setShown(countUpValue(value, 0, duration));
    frame = requestAnimationFrame(tick);
    return () => cancelAnimationFrame(frame);
  }, [value, duration, reduced]);

  const final = format(Number.isFinite(value) ? value : 0);
  const current = reduced || shown === null ? final : format(shown);
  return (
    <span className={className} data-count-up={final}>
      <span aria-hidden="true">{current}</span>
      <span className="sr-only">{final}</span>
    </span>
  );
}
