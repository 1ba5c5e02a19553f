import { Suspense } from 'react';
import { NotificationsScreen } from '@/components/notifications/notifications-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="notifications" />}>
      <NotificationsScreen />
    </Suspense>
  );
}
