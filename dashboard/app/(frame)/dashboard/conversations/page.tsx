import { ConversationsScreen } from '@/components/conversations/conversations-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export default function Page() {
  return (
    <AddressReadingRoute route="conversations">
      <ConversationsScreen />
    </AddressReadingRoute>
  );
}
