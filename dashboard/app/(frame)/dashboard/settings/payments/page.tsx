import { PaymentsScreen } from '@/components/settings/payments/payments-screen';

export default function Page() {
  return <PaymentsScreen />;
}
