import type { ReactNode } from 'react';
import { Button } from '@/components/ui/button';

export interface SelectionBarProps {
  count: number;
  onClear(): void;
  /** The screen's bulk actions. */
  children?: ReactNode;
}

/** "<n> selected", the bulk actions and "Clear", fixed near the bottom above the mobile tab bar; nothing when empty. */
export function SelectionBar({ count, onClear, children }: SelectionBarProps) {
  if (count === 0) return null;
  return (
    <div
      role="region"
      aria-label="Selection"
      className="ruvo-glass fixed inset-x-4 bottom-20 z-(--z-drawer) flex flex-wrap items-center gap-2 p-3 md:inset-x-auto md:bottom-6 md:left-1/2 md:-translate-x-1/2"
    >
      <span className="px-2 font-semibold text-ruvo-text">{count} selected</span>
      {children}
      <Button kind="ghost" onClick={onClear}>
        Clear
      </Button>
    </div>
  );
}
