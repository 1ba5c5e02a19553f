import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';

export interface FilterChipsProps<T extends string> {
  options: readonly { id: T; label: string }[];
  value: T;
  onChange(value: NoInfer<T>): void;
  /** The group's accessible name, e.g. "Filter customers". */
  label: string;
  children?: ReactNode;
}

/** A row of toggle chips choosing one filter of a list; further chips (say "Mine") may follow as children. */
export function FilterChips<T extends string>({ options, value, onChange, label, children }: FilterChipsProps<T>) {
  return (
    <div className="flex flex-wrap items-center gap-2" role="group" aria-label={label}>
      {options.map((entry) => (
        <button
          key={entry.id}
          type="button"
          aria-pressed={value === entry.id}
          onClick={() => onChange(entry.id)}
          className={cn(
            'min-h-9 rounded-full px-3 text-body',
            value === entry.id ? 'bg-ruvo-brass text-ruvo-bg' : 'bg-ruvo-surface text-ruvo-text-secondary',
          )}
        >
          {entry.label}
        </button>
      ))}
      {children}
    </div>
  );
}
