import type { Metadata } from 'next';
import { TicketingScreen } from '@/components/settings/ticketing/ticketing-screen';
import { pageMetaFor } from '@/lib/page-meta';
import { routePath } from '@/lib/routes';

export const metadata: Metadata = pageMetaFor(routePath('settings-ticketing'));

export default function Page() {
  return <TicketingScreen />;
}
