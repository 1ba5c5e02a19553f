import { useId, type InputHTMLAttributes, type ReactNode } from 'react';
import { cn } from '@/lib/cn';

export interface FieldProps extends InputHTMLAttributes<HTMLInputElement> {
  label: string;
  /** Beside the label (a "Forgot password?" link). */
  aside?: ReactNode;
}

/** A labelled text field of the entry pages. */
export function Field({ label, aside, className, ...input }: FieldProps) {
  const id = useId();
  return (
    <div className="flex flex-col gap-1.5">
      <div className="flex items-baseline justify-between gap-2">
        <label htmlFor={id} className="text-caption text-ruvo-text-secondary">
          {label}
        </label>
        {aside}
      </div>
      <input
        id={id}
        {...input}
        className={cn(
          'min-h-11 rounded-(--radius-md) border border-ruvo-border-bright bg-ruvo-surface px-3 text-body text-ruvo-text outline-none focus:border-ruvo-brass disabled:opacity-60',
          className,
        )}
      />
    </div>
  );
}

export const textLink = 'text-ruvo-brass underline-offset-4 hover:underline';
