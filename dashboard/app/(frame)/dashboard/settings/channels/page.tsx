import { ChannelsScreen } from '@/components/settings/channels/channels-screen';

export default function Page() {
  return <ChannelsScreen />;
}
