import { Suspense } from 'react';
import { PlaceholderRouteLoading } from '@/components/placeholder-route-loading';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ slug: '_' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="ref" />}>
      <PlaceholderRouteLoading route="ref" />
    </Suspense>
  );
}
