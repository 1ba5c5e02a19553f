import { useId, type InputHTMLAttributes, type ReactNode } from 'react';
import { cn } from '@/lib/cn';

export interface FieldProps extends InputHTMLAttributes<HTMLInputElement> {
  label: string;
  /** Beside the label (a "Forgot password?" link), reached after the field in tab order. */
  aside?: ReactNode;
}

/**
 * A labelled text field of the entry pages. The aside sits beside the label on screen but after the field in the
 * document, so Tab goes from the field before to this one, not to the aside's link.
 */
export function Field({ label, aside, className, ...input }: FieldProps) {
  const id = useId();
  return (
    <div className="grid grid-cols-[1fr_auto] items-baseline gap-x-2 gap-y-1.5">
      <label htmlFor={id} className="col-start-1 row-start-1 text-caption text-ruvo-text-secondary">
        {label}
      </label>
      <input
        id={id}
        {...input}
        className={cn(
          'col-span-2 row-start-2 min-h-11 rounded-(--radius-md) border border-ruvo-border-bright bg-ruvo-surface px-3 text-body text-ruvo-text outline-none focus:border-ruvo-brass disabled:opacity-60',
          className,
        )}
      />
      {aside ? <div className="col-start-2 row-start-1">{aside}</div> : null}
    </div>
  );
}

export const textLink = 'text-ruvo-brass underline-offset-4 hover:underline';
