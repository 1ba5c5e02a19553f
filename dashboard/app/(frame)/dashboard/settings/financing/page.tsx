import { FinancingScreen } from '@/components/settings/setup-links/financing-screen';

export default function Page() {
  return <FinancingScreen />;
}
