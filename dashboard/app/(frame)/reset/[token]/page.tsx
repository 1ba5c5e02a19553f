import { ResetPasswordScreen } from '@/components/auth/reset-password-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ token: '__placeholder' }];
}

export default function Page() {
  return (
    <AddressReadingRoute route="reset">
      <ResetPasswordScreen />
    </AddressReadingRoute>
  );
}
