import type { Metadata } from 'next';
import { TicketsScreen } from '@/components/tickets/tickets-screen';
import { pageMetaFor } from '@/lib/page-meta';
import { routePath } from '@/lib/routes';

export const metadata: Metadata = pageMetaFor(routePath('tickets'));

export default function Page() {
  return <TicketsScreen />;
}
