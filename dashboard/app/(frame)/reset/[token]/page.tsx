import { Suspense } from 'react';
import { ResetPasswordScreen } from '@/components/auth/reset-password-screen';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ token: '__placeholder' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="reset" />}>
      <ResetPasswordScreen />
    </Suspense>
  );
}
