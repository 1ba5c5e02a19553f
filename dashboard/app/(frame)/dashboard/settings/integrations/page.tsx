import { Suspense } from 'react';
import { IntegrationsScreen } from '@/components/integrations/integrations-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="settings-integrations" />}>
      <IntegrationsScreen />
    </Suspense>
  );
}
