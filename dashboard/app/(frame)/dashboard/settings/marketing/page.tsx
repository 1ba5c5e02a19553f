import { MarketingScreen } from '@/components/settings/marketing/marketing-screen';

export default function Page() {
  return <MarketingScreen />;
}
