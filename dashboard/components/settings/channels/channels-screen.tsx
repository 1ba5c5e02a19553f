'use client';

import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { ByoNumberCard } from '@/components/forms/byo-number-card';
import { Button } from '@/components/ui/button';
import { PageState } from '@/components/ui/page-state';
import { Skeleton } from '@/components/ui/skeleton';
import { canChangeNumbers } from '@/lib/auth';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';
import { CHANNELS_KEY, channelsOverview, overviewFailureText } from '@/lib/settings/channels';
import { SettingsPageShell } from '../settings-page-shell';
import { useDashboardSettings } from '../use-dashboard-settings';
import { ChangeNumberSection } from './change-number-section';
import { EmailSection } from './email-section';
import { NumberSection } from './number-section';
import { PortInSection } from './port-in-section';

const SHELL = {
  eyebrow: 'Connections',
  title: 'Messaging channels',
  subtitle: 'The phone number and email domain Ruvo uses to message as your business.',
  nextHref: routePath('settings-texting'),
  nextLabel: 'Texting settings',
};

export function ChannelsScreen() {
  const read = useSWR(CHANNELS_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const { data: record } = useDashboardSettings();
  const user = useUser();

  if (read.data === undefined && !read.error) {
    return (
      <SettingsPageShell {...SHELL}>
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }
  const overview = read.error ? null : channelsOverview(read.data);
  if (overview === null) {
    return (
      <SettingsPageShell {...SHELL}>
        <PageState
          kind="error"
          title="Couldn't load messaging channels"
          description={overviewFailureText(read.error)}
          action={<Button onClick={() => void read.mutate()}>Try again</Button>}
        />
      </SettingsPageShell>
    );
  }

  const reload = () => read.mutate();
  const managesNumbers = record?.settings?.phone_number_management_enabled === true && canChangeNumbers(user?.role);
  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-channels" className="flex flex-col gap-4">
        <NumberSection overview={overview} reload={reload} />
        {managesNumbers ? <ChangeNumberSection overview={overview} reload={reload} /> : null}
        <ByoNumberCard />
        {managesNumbers ? <PortInSection /> : null}
        <EmailSection overview={overview} reload={reload} />
      </div>
    </SettingsPageShell>
  );
}
