import { CustomersScreen } from '@/components/customers/customers-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="customers">
      <CustomersScreen />
    </AddressReadingRoute>
  );
}
