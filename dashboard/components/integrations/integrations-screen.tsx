'use client';
// Integrations: the OAuth tiles with their connect watch, the Facebook Page choice, more connections and webhooks.
import { usePathname, useRouter, useSearchParams } from 'next/navigation';
import { useEffect, useRef, useState } from 'react';
import { useSWRConfig } from 'swr';
import { SettingsAdvanced } from '@/components/settings/settings-advanced';
import { SettingsPageShell } from '@/components/settings/settings-page-shell';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { PageState } from '@/components/ui/page-state';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { deployment } from '@/lib/deployment';
import { revalidateDeepLinkKeys } from '@/lib/desktop/deep-links';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { WAITING_STEPS } from '@/lib/next-step';
import { hasCalendarConnected, OAUTH_CONNECTED, OAUTH_RETURN_PARAM } from '@/lib/settings/connect-watch';
import { PENDING_PAGE_SELECTION } from '@/lib/settings/facebook-pages';
import {
  COMING_SOON_LEAD,
  integrationsSubtitle,
  NO_SIGN_IN_LINK_LEAD,
  withSupport,
} from '@/lib/settings/integration-tile';
import { INTEGRATION_TILES, type IntegrationState, type IntegrationTile } from '@/lib/settings/integrations';
import { saveErrorToast } from '@/lib/settings/save';
import { SETTINGS_KEY, type DashboardSettings } from '@/lib/settings/types';
import { FacebookPagePicker } from './facebook-page-picker';
import { IntegrationTileCard } from './integration-tile-card';
import { MoreConnections } from './more-connections';
import { useConnectWatch } from './use-connect-watch';
import { WebhooksCard } from './webhooks-card';

const SUPPORT = deployment.mailboxes.support;

const authorizeUrl = (reply: unknown): string | undefined => {
  const url = typeof reply === 'object' && reply !== null ? (reply as { authorize_url?: unknown }).authorize_url : null;
  return typeof url === 'string' && url.trim() ? url.trim() : undefined;
};

/** Back from the service's sign-in: reload the linked keys, say so when a calendar came, and drop the query. */
function useOAuthReturn(start: () => void) {
  const params = useSearchParams();
  const router = useRouter();
  const pathname = usePathname();
  const { mutate, cache } = useSWRConfig();
  const push = useToast();
  const handled = useRef(false);
  const returned = params?.get(OAUTH_RETURN_PARAM) === OAUTH_CONNECTED;

  useEffect(() => {
    // Handled once per arrival: the query is dropped below, so a later return (a second sign-in while the screen
    // stays open) arrives as a new one.
    if (!returned) {
      handled.current = false;
      return;
    }
    if (handled.current) return;
    handled.current = true;
    start();
    const rest = new URLSearchParams(params?.toString() ?? '');
    rest.delete(OAUTH_RETURN_PARAM);
    const query = rest.toString();
    router.replace(query ? `${pathname}?${query}` : pathname);
    void revalidateDeepLinkKeys((matches) => mutate(matches))
      .then(() => {
        const record = cache.get(SETTINGS_KEY)?.data as DashboardSettings | undefined;
        if (hasCalendarConnected(record)) {
          push({
            kind: 'success',
            title: 'Calendar connected',
            description: 'Appointments will refresh without restarting Ruvo.',
          });
        }
      })
      .catch(() => {});
  }, [returned, params, router, pathname, mutate, cache, push, start]);
}

export function IntegrationsScreen() {
  const { data: record } = useDashboardSettings();
  const { mutate } = useSWRConfig();
  const push = useToast();
  const watch = useConnectWatch();
  const [busyTile, setBusyTile] = useState<string | null>(null);
  const busy = useRef(false);
  useOAuthReturn(watch.start);

  /** Runs one tile's call; a click while any tile is busy is ignored. */
  const withTile = async (tile: IntegrationTile, call: () => Promise<void>) => {
    if (busy.current) return;
    busy.current = true;
    setBusyTile(tile.id);
    try {
      await call();
    } finally {
      busy.current = false;
      setBusyTile(null);
    }
  };

  const connect = (tile: IntegrationTile, state: IntegrationState) => {
    if (busy.current) return;
    if (state === 'setup_needed') {
      push({ kind: 'info', title: 'Coming soon', description: withSupport(COMING_SOON_LEAD, SUPPORT) });
      return;
    }
    void withTile(tile, async () => {
      let url: string | undefined;
      try {
        url = authorizeUrl(await api.connectIntegration(tile.id));
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Connect failed', errorFallback: "Couldn't start the connection." }));
        return;
      }
      // A link the opener refuses is as good as none: nothing opened, so there is nothing to finish.
      if (!url || !(await openExternalUrl(url).catch(() => false))) {
        push({ kind: 'error', title: 'Connect failed', description: withSupport(NO_SIGN_IN_LINK_LEAD, SUPPORT) });
        return;
      }
      watch.start();
      push({
        kind: 'info',
        title: 'Finish connecting in your browser',
        description:
          'A browser window opened for sign-in. After you approve access, return to Ruvo — this card will show Connected as your email.',
      });
    });
  };

  const disconnect = (tile: IntegrationTile) =>
    void withTile(tile, async () => {
      try {
        await api.disconnectIntegration(tile.id);
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Disconnect failed', errorFallback: "Couldn't disconnect." }));
        return;
      }
      push({ kind: 'success', title: `${tile.name} disconnected` });
      void mutate(SETTINGS_KEY).catch(() => {});
    });

  return (
    <SettingsPageShell
      eyebrow="Connections"
      title="Integrations"
      subtitle={record ? integrationsSubtitle(record.integrations) : undefined}
    >
      {!record ? (
        <PageState kind="loading" />
      ) : (
        <div data-screen="integrations" className="flex flex-col gap-6">
          <ThinkingIndicator active={watch.running} steps={WAITING_STEPS.calendar} />
          <div className="grid gap-4 md:grid-cols-2">
            {INTEGRATION_TILES.map((tile) => (
              <IntegrationTileCard
                key={tile.id}
                tile={tile}
                record={record}
                busy={busyTile === tile.id}
                onConnect={connect}
                onDisconnect={disconnect}
              >
                {tile.id === 'facebook' && record.facebook_connection?.status === PENDING_PAGE_SELECTION ? (
                  <FacebookPagePicker />
                ) : null}
              </IntegrationTileCard>
            ))}
          </div>
          <MoreConnections record={record} />
          <SettingsAdvanced>
            <WebhooksCard />
          </SettingsAdvanced>
          <p className="text-label text-ruvo-text-muted">
            Ruvo’s AI runs in the cloud — you don’t need any API keys. Sign-in tiles light up when the matching app is
            configured.
          </p>
        </div>
      )}
    </SettingsPageShell>
  );
}
