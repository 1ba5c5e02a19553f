import type { Metadata } from 'next';
import { Suspense } from 'react';
import { IntegrationsScreen } from '@/components/integrations/integrations-screen';
import { RouteLoading } from '@/components/route-loading';
import { pageMetaFor } from '@/lib/page-meta';
import { routePath } from '@/lib/routes';

export const metadata: Metadata = pageMetaFor(routePath('settings-integrations'));

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="settings-integrations" />}>
      <IntegrationsScreen />
    </Suspense>
  );
}
