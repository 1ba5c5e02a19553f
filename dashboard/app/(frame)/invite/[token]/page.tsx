import { Suspense } from 'react';
import { InviteAcceptScreen } from '@/components/auth/invite-accept-screen';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ token: '__placeholder' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="invite" />}>
      <InviteAcceptScreen />
    </Suspense>
  );
}
