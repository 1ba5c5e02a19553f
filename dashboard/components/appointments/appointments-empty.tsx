import Link from 'next/link';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import type { ListEmptyCase } from '@/lib/appointments/list';
import { routePath } from '@/lib/routes';

/** The list's (and the map's) empty state: nothing matches the filters, or nothing is booked yet. */
export function AppointmentsEmpty({ kind }: { kind: ListEmptyCase }) {
  if (kind === 'filtered') {
    return (
      <EmptyStateCard title="No appointments match" description="Try a different search or clear the status filter." />
    );
  }
  return (
    <EmptyStateCard
      title="No appointments booked yet"
      description="When Ruvo books a job — or you add one — it shows up here. Connect a calendar so bookings land where you already look."
      cta={
        <Link
          href={routePath('settings-integrations')}
          className="ruvo-button-primary inline-flex min-h-11 items-center px-4 text-body"
        >
          Connect calendar
        </Link>
      }
    />
  );
}
