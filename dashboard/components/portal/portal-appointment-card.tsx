'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { appointmentLine, localTimeToIso } from '@/lib/portal/portal-rules';
import type { PortalAppointment } from '@/lib/portal/types';

/** One booked visit: confirming it, or asking for another time. */
export function PortalAppointmentCard({
  appointment,
  onConfirm,
  onMove,
}: {
  appointment: PortalAppointment;
  onConfirm(): void;
  onMove(startsAt: string): void;
}) {
  const [time, setTime] = useState('');
  return (
    <article data-portal-appointment={appointment.id} className="ruvo-glass flex flex-col gap-3 p-5">
      <h2 className="ruvo-serif text-heading text-ruvo-text">{appointmentLine(appointment)}</h2>
      {appointment.customer_confirmed_at ? (
        <p className="text-body text-ruvo-ok">You confirmed this visit.</p>
      ) : (
        <Button kind="ghost" onClick={onConfirm}>
          Confirm I will be there
        </Button>
      )}
      <form
        className="flex flex-wrap items-end gap-2"
        onSubmit={(event) => {
          event.preventDefault();
          const iso = localTimeToIso(time);
          if (iso) onMove(iso);
        }}
      >
        <label className="flex flex-col gap-1.5 text-label text-ruvo-text-secondary">
          New time
          <input
            type="datetime-local"
            required
            className="ruvo-field min-h-11 px-3 py-2 text-body"
            value={time}
            onChange={(event) => setTime(event.target.value)}
          />
        </label>
        <Button type="submit" kind="ghost">
          Move
        </Button>
      </form>
    </article>
  );
}
