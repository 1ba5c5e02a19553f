'use client';

import { useMemo } from 'react';
import { appointmentPinColour } from '@/lib/maps/pins';
import { appointmentPopup, type AppointmentPoint } from '@/lib/maps/popup';
import { APPOINTMENT_LEGEND, mappedCount, serviceAreaNote } from '@/lib/maps/texts';
import { drawable, mapView } from '@/lib/maps/view';
import type { MapMarker } from './leaflet-canvas';
import { MapFrame } from './map-frame';
import { useMapHome } from './use-map-home';

export const APPOINTMENT_MAP_HEIGHT = 420;
export const EMPTY_MAP_HEIGHT = 320;

/** The week's appointments as pins coloured by their no-show risk; the service area when none has a position. */
export function AppointmentMap({ appointments }: { appointments: readonly AppointmentPoint[] }) {
  const home = useMapHome();
  const points = useMemo(() => drawable(appointments), [appointments]);
  const markers = useMemo<MapMarker[]>(
    () =>
      points.map((point) => ({
        id: point.id,
        lat: point.lat,
        lng: point.lng,
        colour: appointmentPinColour(point),
        popup: appointmentPopup(point),
      })),
    [points],
  );
  const view = mapView(points, home);
  const hasPoints = points.length > 0;
  return (
    <section className="flex flex-col gap-3" data-appointment-map="">
      <header className="flex flex-wrap items-end justify-between gap-2">
        <div className="flex flex-col gap-0.5">
          <h2 className="text-body font-semibold text-ruvo-text">
            {hasPoints ? 'Route this week' : 'Your service area'}
          </h2>
          <p className="text-label text-ruvo-text-secondary">
            {hasPoints ? mappedCount(points.length, 'appointment', 'appointments', 'mapped') : serviceAreaNote(home)}
          </p>
        </div>
        {hasPoints ? (
          <ul className="flex flex-wrap gap-3 text-label text-ruvo-text-secondary" aria-label="Legend">
            {APPOINTMENT_LEGEND.map((entry) => (
              <li key={entry.label} className="inline-flex items-center gap-1.5">
                <span aria-hidden="true" className="size-2.5 rounded-full" style={{ background: entry.colour }} />
                {entry.label}
              </li>
            ))}
          </ul>
        ) : null}
      </header>
      <MapFrame
        view={view}
        markers={markers}
        height={hasPoints ? APPOINTMENT_MAP_HEIGHT : EMPTY_MAP_HEIGHT}
        label="Appointments map"
      />
      {hasPoints ? null : (
        <p className="text-label text-ruvo-text-muted">
          Once Ruvo books jobs with addresses, pins appear here for route planning.
        </p>
      )}
    </section>
  );
}
