'use client';

import { Skeleton } from '@/components/ui/skeleton';
import { SettingsPageShell } from '../settings-page-shell';
import { useDashboardSettings } from '../use-dashboard-settings';
import { BrowserPushBlock } from './browser-push-block';
import { OwnerAlertsBlock } from './owner-alerts-block';
import { WorkspaceAlertsBlock } from './workspace-alerts-block';

const SHELL = { eyebrow: 'Alerts', title: 'Notifications', subtitle: 'Decide how Ruvo keeps you in the loop.' };

/** Three blocks, each with its own save: workspace preferences, desktop and phone alerts, and browser push. */
export function NotificationsScreen() {
  const { data } = useDashboardSettings();
  return (
    <SettingsPageShell {...SHELL}>
      {data ? (
        <div data-screen="settings-notifications" className="flex flex-col gap-4">
          <WorkspaceAlertsBlock settings={data.settings} />
          <OwnerAlertsBlock />
          <BrowserPushBlock />
        </div>
      ) : (
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      )}
    </SettingsPageShell>
  );
}
