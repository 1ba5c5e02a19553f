'use client';

import { m } from 'motion/react';
import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';
import { useReducedMotion } from './use-reduced-motion';

export interface CardProps {
  tone?: 'glass' | 'warm' | 'ledger';
  emphasis?: 'default' | 'hero';
  interactive?: boolean;
  bracketed?: boolean;
  className?: string;
  children?: ReactNode;
}

const TONES = { glass: 'ruvo-glass', warm: 'ruvo-glass-warm', ledger: 'ruvo-ledger' } as const;

/** A card surface that fades up on mount; interactive cards grow on hover and shrink when pressed. */
export function Card({
  tone = 'glass',
  emphasis = 'default',
  interactive = false,
  bracketed = false,
  className,
  children,
}: CardProps) {
  const reduced = useReducedMotion();
  const moving = interactive && !reduced;
  return (
    <m.div
      initial={reduced ? false : { opacity: 0, y: 8 }}
      animate={{ opacity: 1, y: 0 }}
      transition={{ duration: 0.28, ease: [0.2, 0.7, 0.1, 1] }}
      whileHover={moving ? { scale: 1.01 } : undefined}
      whileTap={moving ? { scale: 0.99 } : undefined}
      className={cn(
        TONES[tone],
        emphasis === 'hero' ? 'p-6 md:p-8' : 'p-4 md:p-5',
        interactive && 'ruvo-glass-hover cursor-pointer',
        bracketed && 'ruvo-bracketed',
        className,
      )}
    >
      {children}
    </m.div>
  );
}

/** A ledger-toned card whose title is shown as its eyebrow. */
export function SectionCard({
  title,
  className,
  children,
}: {
  title: ReactNode;
  className?: string;
  children?: ReactNode;
}) {
  return (
    <Card tone="ledger" className={className}>
      <h2 className="ruvo-eyebrow mb-3">{title}</h2>
      {children}
    </Card>
  );
}
