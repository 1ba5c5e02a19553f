import { MarketingScreen } from '@/components/marketing/marketing-screen';

export default function Page() {
  return <MarketingScreen />;
}
