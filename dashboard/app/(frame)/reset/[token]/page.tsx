import { Suspense } from 'react';
import { PlaceholderRouteLoading } from '@/components/placeholder-route-loading';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ token: '__placeholder' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading path="/reset/__placeholder" />}>
      <PlaceholderRouteLoading route="reset" />
    </Suspense>
  );
}
