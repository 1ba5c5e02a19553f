'use client';

import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageState } from '@/components/ui/page-state';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';
import { omsWebhookUrl, UTILITY_KEY, utilityConnector } from '@/lib/settings/utility-cis';
import { SettingsPageShell } from '../settings-page-shell';
import { UtilityConnectorForm } from './connector-form';

const SHELL = {
  title: 'Utility billing & outages',
  nextHref: routePath('settings-integrations'),
  nextLabel: 'Other integrations',
};
const LOADING_SUBTITLE = 'For water utilities: connect billing and outage systems. Off until you turn it on.';
const LOADED_SUBTITLE = 'Look up balances and report outages. Off by default. Does not text your customers.';

/** A water utility's billing and outage systems: the adapter, its endpoint and credentials, tests and CSV imports. */
export function UtilityCisScreen() {
  const user = useUser();
  const read = useSWR(UTILITY_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  if (read.data === undefined) {
    const support = deployment.mailboxes.support;
    return (
      <SettingsPageShell {...SHELL} subtitle={LOADING_SUBTITLE}>
        {read.error ? (
          <EmptyStateCard
            title="Couldn't load the connector"
            description={
              <>
                Refresh, or email{' '}
                <a className="text-ruvo-brass underline" href={`mailto:${support}`}>
                  {support}
                </a>
                .
              </>
            }
          />
        ) : (
          <PageState kind="loading" />
        )}
      </SettingsPageShell>
    );
  }
  const connector = utilityConnector(read.data);
  return (
    <SettingsPageShell {...SHELL} subtitle={LOADED_SUBTITLE}>
      <div data-screen="settings-utility-cis" className="flex flex-col gap-4">
        <UtilityConnectorForm
          connector={connector}
          record={read.data}
          webhookUrl={omsWebhookUrl(deployment.public_api_host, user?.client_id)}
          onChanged={() => read.mutate()}
        />
      </div>
    </SettingsPageShell>
  );
}
