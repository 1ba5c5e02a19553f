import { QuotesScreen } from '@/components/quotes/quotes-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="quotes">
      <QuotesScreen />
    </AddressReadingRoute>
  );
}
