import { Suspense } from 'react';
import { PlaceholderRouteLoading } from '@/components/placeholder-route-loading';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ id: '_' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="live" />}>
      <PlaceholderRouteLoading route="live" />
    </Suspense>
  );
}
