'use client';

import { ChevronDown } from 'lucide-react';
import { useId, useState, type ReactNode } from 'react';
import { cn } from '@/lib/cn';

export interface DisclosureProps {
  summary: ReactNode;
  defaultOpen?: boolean;
  /** Held by the caller when given (with `onOpenChange`), so it can open the section itself. */
  open?: boolean;
  onOpenChange?: (open: boolean) => void;
  className?: string;
  children?: ReactNode;
}

/** A toggle that reads the summary while closed and "Less" while open, with the content below. */
export function Disclosure({
  summary,
  defaultOpen = false,
  open: heldOpen,
  onOpenChange,
  className,
  children,
}: DisclosureProps) {
  const [ownOpen, setOwnOpen] = useState(defaultOpen);
  const open = heldOpen ?? ownOpen;
  const setOpen = (change: (open: boolean) => boolean) => {
    const next = change(open);
    setOwnOpen(next);
    onOpenChange?.(next);
  };
  const panel = useId();
  return (
    <div className={cn('flex flex-col gap-3', className)}>
      <button
        type="button"
        aria-expanded={open}
        aria-controls={panel}
        onClick={() => setOpen((value) => !value)}
        className="inline-flex min-h-11 items-center gap-1.5 self-start text-body font-medium text-ruvo-brass hover:text-ruvo-text"
      >
        {open ? 'Less' : summary}
        <ChevronDown aria-hidden="true" className={cn('size-4 transition-transform', open && 'rotate-180')} />
      </button>
      {open ? <div id={panel}>{children}</div> : null}
    </div>
  );
}
