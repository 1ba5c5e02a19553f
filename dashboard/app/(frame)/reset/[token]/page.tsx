import { Suspense } from 'react';
import { ResetPasswordClient } from '@/components/auth/reset-password-client';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ token: '__placeholder' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading path="/reset/__placeholder" />}>
      <ResetPasswordClient />
    </Suspense>
  );
}
