'use client';

import { LazyMotion } from 'motion/react';
import type { ReactNode } from 'react';
import { ToastProvider } from './ui/toast';

const loadMotionFeatures = () => import('./motion-features').then((module) => module.default);

/** What every page runs inside. */
export function Providers({ children }: { children?: ReactNode }) {
  return (
    <LazyMotion features={loadMotionFeatures} strict>
      <ToastProvider>{children}</ToastProvider>
    </LazyMotion>
  );
}
