import { BillingScreen } from '@/components/settings/billing/billing-screen';

export default function Page() {
  return <BillingScreen />;
}
