import { SettingsHub } from '@/components/settings/settings-hub';

export default function Page() {
  return <SettingsHub />;
}
