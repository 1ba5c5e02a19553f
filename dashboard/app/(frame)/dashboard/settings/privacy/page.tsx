import { PrivacyScreen } from '@/components/settings/privacy/privacy-screen';

export default function Page() {
  return <PrivacyScreen />;
}
