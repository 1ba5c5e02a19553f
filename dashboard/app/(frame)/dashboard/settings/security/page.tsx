import { SecurityScreen } from '@/components/settings/security/security-screen';

export default function Page() {
  return <SecurityScreen />;
}
