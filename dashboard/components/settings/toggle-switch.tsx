'use client';

import { m } from 'motion/react';
import type { ReactNode } from 'react';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { cn } from '@/lib/cn';

/** How far the knob moves between off and on, in pixels. */
const KNOB_TRAVEL = 20;

export interface ToggleSwitchProps {
  checked: boolean;
  onChange: (checked: boolean) => void;
  label: string;
  /** Shows the label beside the track. */
  showCaption?: boolean;
  disabled?: boolean;
}

/** An on/off switch: role "switch", its state in aria-checked; the knob springs across unless motion is reduced. */
export function ToggleSwitch({ checked, onChange, label, showCaption = true, disabled = false }: ToggleSwitchProps) {
  const reduced = useReducedMotion();
  const knob = cn('block size-5 rounded-full', checked ? 'bg-ruvo-brass' : 'bg-ruvo-text-secondary');
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      aria-label={label}
      disabled={disabled}
      onClick={() => {
        if (!disabled) onChange(!checked);
      }}
      className="inline-flex min-h-11 items-center gap-3 disabled:cursor-not-allowed disabled:opacity-60"
    >
      <span
        aria-hidden="true"
        className={cn(
          'flex h-6 w-11 shrink-0 items-center rounded-full border p-0.5 transition-colors',
          checked ? 'border-ruvo-brass bg-ruvo-brass-soft' : 'border-ruvo-border-bright bg-ruvo-surface',
        )}
      >
        {reduced ? (
          // Reduced motion: the knob jumps, with no animation machinery involved.
          <span data-knob="" className={knob} style={{ transform: `translateX(${checked ? KNOB_TRAVEL : 0}px)` }} />
        ) : (
          <m.span
            data-knob=""
            className={knob}
            initial={false}
            animate={{ x: checked ? KNOB_TRAVEL : 0 }}
            transition={{ type: 'spring', stiffness: 500, damping: 32 }}
          />
        )}
      </span>
      {showCaption ? <span className="text-body text-ruvo-text">{label}</span> : null}
    </button>
  );
}

/** A settings line: label and hint at the left, a switch without caption at the right. */
export function SettingsToggleRow({
  label,
  hint,
  checked,
  onChange,
  disabled,
}: {
  label: string;
  hint?: ReactNode;
  checked: boolean;
  onChange: (checked: boolean) => void;
  disabled?: boolean;
}) {
  return (
    <div className="flex items-center justify-between gap-4">
      <div className="flex min-w-0 flex-col gap-0.5">
        <span className="text-body text-ruvo-text">{label}</span>
        {hint ? <span className="text-label text-ruvo-text-secondary">{hint}</span> : null}
      </div>
      <ToggleSwitch checked={checked} onChange={onChange} label={label} showCaption={false} disabled={disabled} />
    </div>
  );
}
