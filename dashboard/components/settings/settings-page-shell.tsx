'use client';

import { ArrowLeft } from 'lucide-react';
import Link from 'next/link';
import type { ReactNode } from 'react';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { routePath } from '@/lib/routes';

export interface SettingsPageShellProps {
  eyebrow?: ReactNode;
  title: ReactNode;
  subtitle?: ReactNode;
  action?: ReactNode;
  /** The next-step link; the current route's entry of the next-step map when not given. */
  nextHref?: string;
  nextLabel?: string;
  children?: ReactNode;
}

function BackToSettings() {
  return (
    <Link
      href={routePath('settings')}
      className="inline-flex min-h-11 items-center gap-1.5 self-start text-body text-ruvo-text-secondary hover:text-ruvo-text"
    >
      <ArrowLeft aria-hidden="true" className="size-4" />
      Settings
    </Link>
  );
}

/** The frame of every settings screen: a back link to the hub, the page header with its next step, the content. */
export function SettingsPageShell({
  eyebrow,
  title,
  subtitle,
  action,
  nextHref,
  nextLabel,
  children,
}: SettingsPageShellProps) {
  return (
    <PageContainer>
      <BackToSettings />
      <PageHeaderWithNext
        eyebrow={eyebrow}
        title={title}
        kicker={subtitle}
        action={action}
        nextHref={nextHref}
        nextLabel={nextLabel}
      />
      {children}
    </PageContainer>
  );
}

/** The add-on screens' frame: the same, always leading on to the hub's own next step whatever the route. */
export function AddonSettingsPageShell({
  eyebrow,
  title,
  kicker,
  children,
}: {
  eyebrow?: ReactNode;
  title: ReactNode;
  kicker?: ReactNode;
  children?: ReactNode;
}) {
  return (
    <PageContainer>
      <BackToSettings />
      <PageHeaderWithNext eyebrow={eyebrow} title={title} kicker={kicker} pathname={routePath('settings')} />
      {children}
    </PageContainer>
  );
}
