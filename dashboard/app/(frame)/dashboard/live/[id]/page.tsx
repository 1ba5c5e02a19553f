import { Suspense } from 'react';
import { LiveConsoleScreen } from '@/components/live/live-console-screen';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ id: '_' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="live" />}>
      <LiveConsoleScreen />
    </Suspense>
  );
}
