'use client';

import Link from 'next/link';
import { useEffect } from 'react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { buildClientErrorReport } from '@/lib/errors/reports';
import { reportClientError } from '@/lib/errors/reporter';
import { routePath } from '@/lib/routes';
import { reloadPage, SnagPanel } from './snag-panel';

export interface RouteErrorProps {
  error: Error & { digest?: string };
  reset(): void;
  /** The full page outside the dashboard; the dashboard's own page sits in its shell. */
  variant: 'route' | 'dashboard';
}

/** The page framework's error page: reports the failure once per error and offers the ways back. */
export function RouteError({ error, reset, variant }: RouteErrorProps) {
  useEffect(() => {
    reportClientError(buildClientErrorReport(error, window.location.pathname));
  }, [error]);
  const reload = () => {
    reset();
    reloadPage();
  };
  if (variant === 'dashboard') return <SnagPanel onRetry={reset} onReload={reload} />;
  return (
    <SnagPanel
      onRetry={reset}
      onReload={reload}
      lead={<RuvoLogo size={32} />}
      eyebrow="Something interrupted Ruvo"
      extra={
        <Link href={routePath('home')} className="inline-flex min-h-11 items-center px-2 text-body text-ruvo-brass">
          Back to dashboard
        </Link>
      }
    >
      {error.digest ? (
        <div className="ruvo-ledger p-3 text-caption">
          <p className="ruvo-eyebrow">Reference</p>
          <p className="font-mono text-ruvo-text">{error.digest}</p>
        </div>
      ) : null}
    </SnagPanel>
  );
}
