import { ReplayTourButton } from '@/components/guided-tour/replay-tour-button';
import { SettingsScreen } from '@/components/settings/settings-screen';

export default function Page() {
  return <SettingsScreen tourReplay={<ReplayTourButton />} />;
}
