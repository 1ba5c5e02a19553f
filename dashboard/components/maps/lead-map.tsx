'use client';

import { useMemo } from 'react';
import { PIN_COLOURS } from '@/lib/maps/pins';
import { leadPopup, type LeadPoint } from '@/lib/maps/popup';
import { leadMapNote, mappedCount } from '@/lib/maps/texts';
import { drawable, mapView } from '@/lib/maps/view';
import type { MapMarker } from './leaflet-canvas';
import { MapFrame } from './map-frame';
import { useMapHome } from './use-map-home';

export const LEAD_MAP_HEIGHT = 320;

/** Prospects with coordinates as pins; nothing is guessed for those without. */
export function LeadMap({ leads, mapsReady }: { leads: readonly LeadPoint[]; mapsReady?: boolean }) {
  const home = useMapHome();
  const points = useMemo(() => drawable(leads), [leads]);
  const markers = useMemo<MapMarker[]>(
    () =>
      points.map((point) => ({
        id: point.lead_id,
        lat: point.lat,
        lng: point.lng,
        colour: PIN_COLOURS.lead,
        popup: leadPopup(point),
      })),
    [points],
  );
  const view = mapView(points, home);
  const note = points.length > 0 ? null : leadMapNote(leads.length, mapsReady, home);
  return (
    <section className="flex flex-col gap-3" data-lead-map="">
      <header className="flex flex-col gap-0.5">
        <h2 className="text-body font-semibold text-ruvo-text">Prospects on the map</h2>
        <p className="text-label text-ruvo-text-secondary">
          {note ? note.headline : mappedCount(points.length, 'prospect', 'prospects', 'with coordinates')}
        </p>
      </header>
      <MapFrame view={view} markers={markers} height={LEAD_MAP_HEIGHT} label="Prospects map" />
      {note ? <p className="text-label text-ruvo-text-muted">{note.footer}</p> : null}
    </section>
  );
}
