import type { Metadata } from 'next';
import { IntegrationsScreen } from '@/components/integrations/integrations-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';
import { pageMetaFor } from '@/lib/page-meta';
import { routePath } from '@/lib/routes';

export const metadata: Metadata = pageMetaFor(routePath('settings-integrations'));

export default function Page() {
  return (
    <AddressReadingRoute route="settings-integrations">
      <IntegrationsScreen />
    </AddressReadingRoute>
  );
}
