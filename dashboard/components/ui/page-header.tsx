'use client';

import { m } from 'motion/react';
import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';
import { useReducedMotion } from './use-reduced-motion';

export interface PageHeaderProps {
  eyebrow?: ReactNode;
  title: ReactNode;
  kicker?: ReactNode;
  actions?: ReactNode;
  size?: 'page' | 'section';
  className?: string;
}

/** Eyebrow with a brass dot, a short brass rule, the serif title and kicker; actions at the right on wide screens. */
export function PageHeader({ eyebrow, title, kicker, actions, size = 'page', className }: PageHeaderProps) {
  const reduced = useReducedMotion();
  return (
    <m.header
      initial={reduced ? false : { opacity: 0, y: 10 }}
      animate={{ opacity: 1, y: 0 }}
      transition={{ duration: 0.6, ease: [0.2, 0.7, 0.1, 1] }}
      className={cn('flex flex-col gap-4 md:flex-row md:items-end md:justify-between', className)}
    >
      <div className="flex min-w-0 flex-col gap-2">
        {eyebrow ? (
          <p className="ruvo-eyebrow flex items-center gap-2">
            <span className="ruvo-brass-dot" aria-hidden="true" />
            {eyebrow}
          </p>
        ) : null}
        <hr className="ruvo-hairline-brass w-10" />
        <h1 className={cn('ruvo-serif text-ruvo-text', size === 'page' ? 'text-large leading-tight' : 'text-heading')}>
          {title}
        </h1>
        {kicker ? <p className="ruvo-serif-italic text-body text-ruvo-text-secondary">{kicker}</p> : null}
      </div>
      {actions ? <div className="flex shrink-0 flex-wrap items-center gap-2">{actions}</div> : null}
    </m.header>
  );
}
