import { Suspense } from 'react';
import { PortalScreen } from '@/components/portal/portal-screen';
import { PublicPagePlaceholder } from '@/components/portal/public-page';

export default function Page() {
  return (
    <Suspense fallback={<PublicPagePlaceholder screen="portal" />}>
      <PortalScreen />
    </Suspense>
  );
}
