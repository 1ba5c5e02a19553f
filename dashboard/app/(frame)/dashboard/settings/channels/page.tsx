import type { Metadata } from 'next';
import { ChannelsScreen } from '@/components/settings/channels/channels-screen';
import { pageMetaFor } from '@/lib/page-meta';
import { routePath } from '@/lib/routes';

export const metadata: Metadata = { title: pageMetaFor(routePath('settings-channels')).title };

export default function Page() {
  return <ChannelsScreen />;
}
