import { NotificationsScreen } from '@/components/settings/notifications/notifications-screen';

export default function Page() {
  return <NotificationsScreen />;
}
