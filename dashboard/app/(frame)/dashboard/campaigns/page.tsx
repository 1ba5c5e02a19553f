import { Suspense } from 'react';
import { CampaignsScreen } from '@/components/campaigns/campaigns-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="campaigns" />}>
      <CampaignsScreen />
    </Suspense>
  );
}
