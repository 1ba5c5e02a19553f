import type { Metadata } from 'next';
import { AddressReadingRoute } from '@/components/address-reading-route';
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
    <AddressReadingRoute route="ticket">
      <TicketDetailScreen />
    </AddressReadingRoute>
  );
}
