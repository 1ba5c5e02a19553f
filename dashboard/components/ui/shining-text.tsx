'use client';

import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';
import { useReducedMotion } from './use-reduced-motion';

/** Text with a moving shine; plain secondary colour when motion is reduced. */
export function ShiningText({ children, className }: { children: ReactNode; className?: string }) {
  const reduced = useReducedMotion();
  return <span className={cn(reduced ? 'text-ruvo-text-secondary' : 'ruvo-shiny-text', className)}>{children}</span>;
}
