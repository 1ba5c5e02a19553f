import { Suspense } from 'react';
import { ConversationsScreen } from '@/components/conversations/conversations-screen';
import { RouteLoading } from '@/components/route-loading';

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="conversations" />}>
      <ConversationsScreen />
    </Suspense>
  );
}
