import { Suspense } from 'react';
import { ReferralLanding } from '@/components/landing/referral-landing';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ slug: '_' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="ref" />}>
      <ReferralLanding />
    </Suspense>
  );
}
