import { SalesScreen } from '@/components/settings/sales/sales-screen';

export default function Page() {
  return <SalesScreen />;
}
