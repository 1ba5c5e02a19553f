import { ReferralLanding } from '@/components/landing/referral-landing';
import { AddressReadingRoute } from '@/components/address-reading-route';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ slug: '_' }];
}

export default function Page() {
  return (
    <AddressReadingRoute route="ref">
      <ReferralLanding />
    </AddressReadingRoute>
  );
}
