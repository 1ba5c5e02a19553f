import { Suspense } from 'react';
import { HelpScreen } from '@/components/help/help-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="help" />}>
      <HelpScreen />
    </Suspense>
  );
}
