import { InviteAcceptScreen } from '@/components/auth/invite-accept-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ token: '__placeholder' }];
}

export default function Page() {
  return (
    <AddressReadingRoute route="invite">
      <InviteAcceptScreen />
    </AddressReadingRoute>
  );
}
