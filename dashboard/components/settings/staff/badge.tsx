import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';

/** A small rounded label; the warning tone marks something that needs the owner's attention. */
export function Badge({
  children,
  tone = 'plain',
  title,
}: {
  children: ReactNode;
  tone?: 'plain' | 'warn';
  title?: string;
}) {
  return (
    <span
      title={title}
      data-badge={tone}
      className={cn(
        'inline-flex min-h-7 items-center rounded-full border px-2.5 text-label',
        tone === 'warn' ? 'border-ruvo-warn text-ruvo-warn' : 'border-ruvo-border-bright text-ruvo-text-secondary',
      )}
    >
      {children}
    </span>
  );
}
