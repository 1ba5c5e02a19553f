import { ConversationDetailScreen } from '@/components/conversations/conversation-detail-screen';
import { AddressReadingRoute } from '@/components/address-reading-route';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ id: '_' }];
}

export default function Page() {
  return (
    <AddressReadingRoute route="conversation">
      <ConversationDetailScreen />
    </AddressReadingRoute>
  );
}
