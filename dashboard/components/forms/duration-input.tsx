'use client';

import { useState, type InputHTMLAttributes } from 'react';
import { cn } from '@/lib/cn';
import { DURATION_MAX, DURATION_MIN, DURATION_STEP, parseDuration } from '@/lib/forms/duration';

type Rest = Omit<InputHTMLAttributes<HTMLInputElement>, 'value' | 'onChange' | 'type' | 'onBlur' | 'onWheel'>;

/**
 * Minutes typed freely and settled when the field is left (5..480, the previous value when left blank). The wheel
 * takes the focus away instead of changing the number under a scrolling pointer.
 */
export function DurationInput({
  value,
  onChange,
  className,
  'aria-label': ariaLabel = 'Duration in minutes',
  ...rest
}: Rest & { value: number; onChange: (minutes: number) => void }) {
  // The text being typed; null while the field shows the value itself.
  const [draft, setDraft] = useState<string | null>(null);
  const commit = () => {
    if (draft === null) return;
    const minutes = parseDuration(draft, value);
    setDraft(null);
    if (minutes !== value) onChange(minutes);
  };
  return (
    <input
      {...rest}
      type="number"
      inputMode="numeric"
      min={DURATION_MIN}
      max={DURATION_MAX}
      step={DURATION_STEP}
      aria-label={ariaLabel}
      className={cn('ruvo-field min-h-11 w-24 px-3 py-2 text-body', className)}
      value={draft ?? String(value)}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={commit}
      onWheel={(event) => event.currentTarget.blur()}
    />
  );
}
