'use client';

import { lazy, Suspense, useEffect, useState } from 'react';
import type { MapView } from '@/lib/maps/view';
import type { MapMarker } from './leaflet-canvas';

const LeafletCanvas = lazy(() => import('./leaflet-canvas'));

function Placeholder({ height }: { height: number }) {
  return <div aria-hidden="true" data-map-placeholder="" className="ruvo-skeleton w-full" style={{ height }} />;
}

/** The map, loaded with its library only once the panel is on screen; a block of its height until then. */
export function MapFrame(props: { view: MapView; markers: readonly MapMarker[]; height: number; label: string }) {
  // Never drawn while pre-rendering: the library needs a window.
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);
  if (!mounted) return <Placeholder height={props.height} />;
  return (
    <Suspense fallback={<Placeholder height={props.height} />}>
      <LeafletCanvas {...props} />
    </Suspense>
  );
}
