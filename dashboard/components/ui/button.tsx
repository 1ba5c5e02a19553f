import type { ButtonHTMLAttributes } from 'react';
import { cn } from '@/lib/cn';

export type ButtonKind = 'primary' | 'ghost' | 'danger';

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  kind?: ButtonKind;
}

const KIND_CLASSES: Record<ButtonKind, string> = {
  primary: 'ruvo-button-primary',
  ghost: 'ruvo-button-ghost',
  danger: 'rounded-(--radius-md) bg-ruvo-crit font-semibold text-ruvo-text hover:brightness-110',
};

/** A button at least 44 px high; disabled buttons are dimmed to 60 %. */
export function Button({ kind = 'primary', type = 'button', className, ...rest }: ButtonProps) {
  return (
    <button
      type={type}
      {...rest}
      className={cn(
        'inline-flex min-h-11 items-center justify-center gap-2 px-4 text-body disabled:cursor-not-allowed disabled:opacity-60',
        KIND_CLASSES[kind],
        className,
      )}
    />
  );
}
