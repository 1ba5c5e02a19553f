'use client';
// "Today on the books": bookings from half an hour ago to a day ahead.
import Link from 'next/link';
import { formatTimeLabel } from '@/lib/calendar/normalise';
import type { NormalisedAppointment } from '@/lib/calendar/types';
import { cn } from '@/lib/cn';
import { mayNotShow } from '@/lib/home/schedule';
import { routePath } from '@/lib/routes';

export function TodayList({ appointments }: { appointments: NormalisedAppointment[] }) {
  if (appointments.length === 0) return null;
  const calendar = routePath('appointments');
  return (
    <section aria-label="Today on the books" className="ruvo-glass flex flex-col gap-3 p-5">
      <div className="flex items-center justify-between gap-3">
        <p className="ruvo-eyebrow">Today on the books</p>
        <Link href={calendar} className="text-body font-medium text-ruvo-brass hover:text-ruvo-text">
          View all
        </Link>
      </div>
      <ul className="flex flex-col gap-1">
        {appointments.map((appointment) => {
          const risky = mayNotShow(appointment);
          return (
            <li key={appointment.id || appointment.starts_at} data-appointment={appointment.id}>
              <Link
                href={`${calendar}?id=${encodeURIComponent(appointment.id)}`}
                className={cn(
                  'flex min-h-11 items-center gap-3 rounded-(--radius-md) px-3 py-2 hover:bg-ruvo-surface-2',
                  risky && 'border-l-4 border-ruvo-warn/60',
                )}
              >
                <span className="ruvo-tabular w-20 shrink-0 text-body text-ruvo-text-secondary">
                  {formatTimeLabel(appointment.starts_at)}
                </span>
                <span className="min-w-0 flex-1 truncate text-body text-ruvo-text">
                  {appointment.customer_name} · {appointment.service}
                </span>
                {risky ? <span className="text-label font-medium text-ruvo-warn">may not show</span> : null}
              </Link>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
