'use client';

import { m } from 'motion/react';
import { Fragment, type ComponentType, type ReactNode } from 'react';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';

const PassThrough = ({ children }: { route: string; children: ReactNode }) => <Fragment>{children}</Fragment>;

/** The screen inside the error boundary of its path, re-mounted and faded in from below on every route change. */
export function PageFrame({
  path,
  boundary: Boundary = PassThrough,
  children,
}: {
  path: string;
  boundary?: ComponentType<{ route: string; children: ReactNode }>;
  children?: ReactNode;
}) {
  const reduced = useReducedMotion();
  return (
    <Boundary route={path}>
      <m.div
        key={path}
        data-page-frame=""
        initial={reduced ? false : { opacity: 0, y: 8 }}
        animate={{ opacity: 1, y: 0 }}
        transition={{ duration: 0.28, ease: [0.2, 0.7, 0.1, 1] }}
      >
        {children}
      </m.div>
    </Boundary>
  );
}
