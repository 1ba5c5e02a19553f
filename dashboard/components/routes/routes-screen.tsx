'use client';

import Link from 'next/link';
import { useState } from 'react';
import useSWR from 'swr';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { NO_JOBS_TEXT, NO_JOBS_TITLE, routeDay, routeView } from '@/lib/appointments/day-route';
import { dayRoutePath } from '@/lib/appointments/paths';
import type { DayRoute } from '@/lib/appointments/types';
import { workspaceZone } from '@/lib/appointments/zones';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';

const ONCE = { revalidateOnFocus: false, revalidateOnReconnect: false, revalidateIfStale: false } as const;

/** Today's stops in the order the server worked out, and those it could not place. */
export function RoutesScreen() {
  const settings = useDashboardSettings();
  // Today is the workspace's today: asked once the settings have answered (or failed), and then kept.
  const settled = settings.data !== undefined || settings.error !== undefined;
  const [day, setDay] = useState<string | null>(null);
  const today = day ?? (settled ? routeDay(Date.now(), workspaceZone(settings.data)) : null);
  if (today !== null && day === null) setDay(today);
  const route = useSWR<DayRoute>(today === null ? null : dayRoutePath(today), fetchKey, ONCE);

  const header = (
    <PageHeaderWithNext
      eyebrow="Calendar"
      title="Today's route"
      kicker="Only appointments with saved coordinates are ordered. Nothing is invented."
      pathname={routePath('routes')}
      nextHref={routePath('appointments')}
      nextLabel="Back to calendar"
    />
  );

  if (route.error) {
    return (
      <PageContainer data-screen="routes">
        {header}
        <PageState kind="error" title="Couldn't load today's route" description="Check your internet and try again." />
      </PageContainer>
    );
  }
  if (!route.data) {
    return (
      <PageContainer data-screen="routes">
        {header}
        <PageState kind="loading" />
      </PageContainer>
    );
  }

  const view = routeView(route.data);
  return (
    <PageContainer data-screen="routes">
      {header}
      <p className="text-body text-ruvo-text-secondary">{view.summary}</p>
      {view.ordered.length ? (
        <ol className="ruvo-ledger flex flex-col" aria-label="Stops in order">
          {view.ordered.map((stop, index) => (
            <li key={index} className="ruvo-ledger-row px-3 py-3 text-body text-ruvo-text">
              {stop}
            </li>
          ))}
        </ol>
      ) : null}
      {view.unrouted.length ? (
        <section aria-labelledby="unrouted-heading" className="flex flex-col gap-2">
          <h2 id="unrouted-heading" className="ruvo-eyebrow">
            Unrouted (no pin)
          </h2>
          <ul className="ruvo-ledger flex flex-col">
            {view.unrouted.map((stop, index) => (
              <li key={index} className="ruvo-ledger-row px-3 py-3 text-body text-ruvo-text-secondary">
                {stop}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {view.empty ? (
        <EmptyStateCard
          title={NO_JOBS_TITLE}
          description={NO_JOBS_TEXT}
          cta={
            <Link
              href={routePath('appointments')}
              className="ruvo-button-primary inline-flex min-h-11 items-center px-4 text-body"
            >
              Open calendar
            </Link>
          }
        />
      ) : null}
    </PageContainer>
  );
}
