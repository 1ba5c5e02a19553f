'use client';

import { m } from 'motion/react';
import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';
import { RuvoLogo } from './ruvo-logo';
import { useReducedMotion } from './use-reduced-motion';

export interface EmptyStateCardProps {
  title: ReactNode;
  description?: ReactNode;
  cta?: ReactNode;
  className?: string;
}

/** The logo, a title, a description and a call to action, springing in. */
export function EmptyStateCard({ title, description, cta, className }: EmptyStateCardProps) {
  const reduced = useReducedMotion();
  return (
    <m.div
      initial={reduced ? false : { opacity: 0, scale: 0.96, y: 8 }}
      animate={{ opacity: 1, scale: 1, y: 0 }}
      transition={{ type: 'spring', stiffness: 260, damping: 24 }}
      className={cn('ruvo-glass flex flex-col items-center gap-3 p-8 text-center', className)}
    >
      <RuvoLogo size={40} />
      <h2 className="ruvo-serif text-heading text-ruvo-text">{title}</h2>
      {description ? <p className="max-w-md text-body text-ruvo-text-secondary">{description}</p> : null}
      {cta ? <div className="mt-2">{cta}</div> : null}
    </m.div>
  );
}
