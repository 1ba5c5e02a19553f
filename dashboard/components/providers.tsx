'use client';

import { domAnimation, LazyMotion } from 'motion/react';
import type { ReactNode } from 'react';
import { ToastProvider } from './ui/toast';

/** What every page runs inside. */
export function Providers({ children }: { children?: ReactNode }) {
  return (
    <LazyMotion features={domAnimation} strict>
      <ToastProvider>{children}</ToastProvider>
    </LazyMotion>
  );
}
