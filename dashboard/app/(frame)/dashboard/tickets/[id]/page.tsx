import type { Metadata } from 'next';
import { Suspense } from 'react';
import { RouteLoading } from '@/components/route-loading';
import { TicketDetailScreen } from '@/components/tickets/ticket-detail-screen';
import { pageMetaFor } from '@/lib/page-meta';
import { routePath } from '@/lib/routes';

export const metadata: Metadata = pageMetaFor(routePath('ticket'));

export const dynamicParams = false;

export function generateStaticParams() {
  return [{ id: '_' }];
}

export default function Page() {
  return (
    <Suspense fallback={<RouteLoading route="ticket" />}>
      <TicketDetailScreen />
    </Suspense>
  );
}
