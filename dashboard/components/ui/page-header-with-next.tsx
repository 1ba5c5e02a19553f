'use client';

import { usePathname } from 'next/navigation';
import type { ReactNode } from 'react';
import { nextStepFor } from '@/lib/next-step';
import { NextStepLink } from './next-step-link';
import { PageHeader, type PageHeaderProps } from './page-header';

export interface PageHeaderWithNextProps extends Omit<PageHeaderProps, 'actions'> {
  action?: ReactNode;
  nextHref?: string;
  nextLabel?: string;
  /** The page's path; the current location's when not given. */
  pathname?: string;
}

/** The page header whose actions are the given action and the link to the usual next page. */
export function PageHeaderWithNext({ action, nextHref, nextLabel, pathname, ...header }: PageHeaderWithNextProps) {
  const current = usePathname();
  const path = trimSlash(pathname ?? current ?? '');
  const mapped = nextStepFor(path);
  const href = nextHref ?? mapped?.href;
  const label = nextLabel ?? mapped?.label ?? 'Next';
  const actions =
    action || href ? (
      <>
        {action}
        {href ? <NextStepLink href={href}>{label}</NextStepLink> : null}
      </>
    ) : undefined;
  return <PageHeader {...header} actions={actions} />;
}

function trimSlash(path: string): string {
  return path.length > 1 ? path.replace(/\/+$/, '') : path;
}
