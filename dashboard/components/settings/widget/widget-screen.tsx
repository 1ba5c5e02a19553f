'use client';

import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { PageState } from '@/components/ui/page-state';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { shopId, WIDGET_KEY, widgetSnippet } from '@/lib/settings/widget';
import { SettingsPageShell } from '../settings-page-shell';
import { InstallCard } from './install-card';
import { WidgetSettingsForm } from './widget-form';

const SHELL = {
  eyebrow: 'Chat widget',
  title: 'What visitors see on your site',
  subtitle: 'Colors, greeting, and a chat button for Wix, Squarespace, WordPress, or GoDaddy.',
};
const LOADING_SHELL = { eyebrow: 'Chat widget', title: 'Chat widget' };

/** The web-chat button's look and words, with the one-line snippet that puts it on the business's own site. */
export function WidgetScreen() {
  const user = useUser();
  const read = useSWR(WIDGET_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  if (read.data === undefined) {
    return (
      <SettingsPageShell {...LOADING_SHELL}>
        {read.error ? (
          <p role="alert" className="text-body text-ruvo-text-secondary">
            Couldn&apos;t load widget settings. Restart the local test environment and try again.
          </p>
        ) : (
          <PageState kind="loading" />
        )}
      </SettingsPageShell>
    );
  }
  const record = read.data as { client_id?: unknown };
  const id = shopId(user?.client_id, record?.client_id);
  const snippet = widgetSnippet(deployment.api_base, deployment.public_api_host, id);
  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-widget" className="flex flex-col gap-4">
        <InstallCard snippet={snippet} known={id !== null} />
        <WidgetSettingsForm record={read.data} onSaved={() => read.mutate()} />
      </div>
    </SettingsPageShell>
  );
}
