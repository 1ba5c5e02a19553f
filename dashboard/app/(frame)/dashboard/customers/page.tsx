import { Suspense } from 'react';
import { CustomersScreen } from '@/components/customers/customers-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="customers" />}>
      <CustomersScreen />
    </Suspense>
  );
}
