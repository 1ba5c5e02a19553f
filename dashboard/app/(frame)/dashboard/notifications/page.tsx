import { NotificationsScreen } from '@/components/notifications/notifications-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="notifications">
      <NotificationsScreen />
    </AddressReadingRoute>
  );
}
