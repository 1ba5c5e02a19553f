import { BusinessScreen } from '@/components/business/business-screen';

export default function Page() {
  return <BusinessScreen />;
}
