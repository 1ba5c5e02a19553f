import { Suspense } from 'react';
import { ConversationDetailScreen } from '@/components/conversations/conversation-detail-screen';
import { RouteLoading } from '@/components/route-loading';

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ id: '_' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="conversation" />}>
      <ConversationDetailScreen />
    </Suspense>
  );
}
