'use client';

import { cn } from '@/lib/cn';

export interface MineToggleProps {
  on: boolean;
  onToggle(): void;
}

/** The "Mine" chip of a list: only the rows assigned to the signed-in user while it is pressed. */
export function MineToggle({ on, onToggle }: MineToggleProps) {
  return (
    <button
      type="button"
      aria-pressed={on}
      onClick={onToggle}
      className={cn(
        'min-h-9 rounded-full border px-3 text-body',
        on ? 'border-ruvo-brass text-ruvo-brass' : 'border-ruvo-border-bright text-ruvo-text-secondary',
      )}
    >
      Mine
    </button>
  );
}
