import { Suspense } from 'react';
import { QuotesScreen } from '@/components/quotes/quotes-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="quotes" />}>
      <QuotesScreen />
    </Suspense>
  );
}
