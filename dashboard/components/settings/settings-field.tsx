import type { InputHTMLAttributes, ReactNode, SelectHTMLAttributes } from 'react';
import { cn } from '@/lib/cn';

/** A label in small capitals above its control and an optional hint below; a click on the label focuses the control. */
export function SettingsField({ label, hint, children }: { label: ReactNode; hint?: ReactNode; children?: ReactNode }) {
  return (
    <label className="flex flex-col gap-1.5">
      <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">{label}</span>
      {children}
      {hint ? <span className="text-label text-ruvo-text-muted">{hint}</span> : null}
    </label>
  );
}

const CONTROL = 'ruvo-field min-h-11 w-full px-3 py-2 text-body disabled:cursor-not-allowed disabled:opacity-60';

/** A full-width text input; every standard attribute passes through. */
export function SettingsInput({ className, ...rest }: InputHTMLAttributes<HTMLInputElement>) {
  return <input {...rest} className={cn(CONTROL, className)} />;
}

/** A full-width drop-down; every standard attribute passes through. */
export function SettingsSelect({ className, children, ...rest }: SelectHTMLAttributes<HTMLSelectElement>) {
  return (
    <select {...rest} className={cn(CONTROL, className)}>
      {children}
    </select>
  );
}

/**
 * The field of a secret the service never returns: it starts empty, and left blank it keeps the stored value
 * (the screen passes the key among the body's `secrets`).
 */
export function SettingsSecretInput({
  className,
  ...rest
}: Omit<InputHTMLAttributes<HTMLInputElement>, 'type' | 'defaultValue'>) {
  return <SettingsInput type="password" autoComplete="off" {...rest} className={className} />;
}
