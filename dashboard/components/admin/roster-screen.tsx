'use client';

import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import {
  clientNotes,
  listedClients,
  readRoster,
  ROSTER_ERROR_FALLBACK,
  ROSTER_KEY,
  rosterTiles,
  wholeDollars,
} from '@/lib/admin/roster';
import { apiMessageOr } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';

const header = (
  <PageHeaderWithNext
    eyebrow="Other businesses"
    title="Every shop at a glance."
    kicker="Health and yearly revenue for every business under your Ruvo account."
    pathname={routePath('admin-roster')}
    action={
      <span className="rounded-full border border-ruvo-brass px-3 py-1 text-label font-medium text-ruvo-brass">
        Owner view
      </span>
    }
  />
);

/** Every business under the owner's account, read-only: health levels, notes and yearly revenue. */
export function RosterScreen() {
  const { data, error, isValidating, mutate } = useSWR(ROSTER_KEY, fetchKey, {
    revalidateOnFocus: false,
    shouldRetryOnError: false,
  });

  if (data === undefined && !error) return <PageState kind="loading" />;
  if (error) {
    return (
      <PageContainer data-screen="admin-roster">
        {header}
        <PageState
          kind="error"
          title="Couldn't load other businesses"
          description={apiMessageOr(error, ROSTER_ERROR_FALLBACK)}
          action={
            <Button disabled={isValidating} onClick={() => void mutate()}>
              Try again
            </Button>
          }
        />
      </PageContainer>
    );
  }

  const roster = readRoster(data);
  const clients = listedClients(roster);
  return (
    <PageContainer data-screen="admin-roster">
      {header}
      {roster.summary ? (
        <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
          {rosterTiles(roster.summary).map(([label, value]) => (
            <div key={label} className="ruvo-glass flex flex-col gap-1 p-4" data-tile={label}>
              <dt className="ruvo-eyebrow">{label}</dt>
              <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">{value}</dd>
            </div>
          ))}
        </dl>
      ) : null}
      {clients.length > 0 ? (
        <SectionCard title="Clients">
          <ul className="flex flex-col">
            {clients.map((client, index) => (
              <li
                key={client.client_id || index}
                data-client={client.client_id}
                className="ruvo-ledger-row flex flex-wrap items-center gap-x-4 gap-y-1 py-3"
              >
                <span className="text-label font-semibold uppercase text-ruvo-brass">{client.level}</span>
                <span className="text-body font-medium text-ruvo-text">{client.business_name}</span>
                <span className="min-w-0 flex-1 text-label text-ruvo-text-secondary">{clientNotes(client)}</span>
                <span className="ruvo-tabular text-body text-ruvo-text">{`${wholeDollars(client.arr_cents)}/yr`}</span>
              </li>
            ))}
          </ul>
        </SectionCard>
      ) : (
        <PageState
          kind="empty"
          title="No other businesses yet."
          description="When you manage more than one shop, they list here — not sample businesses."
        />
      )}
    </PageContainer>
  );
}
