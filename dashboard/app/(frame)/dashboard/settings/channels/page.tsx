import type { Metadata } from 'next';
import { ChannelsScreen } from '@/components/settings/channels/channels-screen';
import { CHANNELS_DOCUMENT_TITLE } from '@/lib/settings/channels';

export const metadata: Metadata = { title: CHANNELS_DOCUMENT_TITLE };

export default function Page() {
  return <ChannelsScreen />;
}
