'use client';
// The map library and its style sheet live in this module alone, which the panels load only when they are shown.
import L from 'leaflet';
import 'leaflet/dist/leaflet.css';
import { useEffect, useRef } from 'react';
import { deployment } from '@/lib/deployment';
import { MAP_BACKGROUND, PIN_ANCHOR, pinMarkup, PIN_SIZE } from '@/lib/maps/pins';
import { popupNode, type PopupLines } from '@/lib/maps/popup';
import { TILE_ATTRIBUTION, TILE_SUBDOMAINS, tileUrlTemplate } from '@/lib/maps/tiles';
import type { MapView } from '@/lib/maps/view';

export interface MapMarker {
  id: string;
  lat: number;
  lng: number;
  colour: string;
  popup: PopupLines;
}

export default function LeafletCanvas({
  view,
  markers,
  height,
  label,
}: {
  view: MapView;
  markers: readonly MapMarker[];
  height: number;
  label: string;
}) {
  const host = useRef<HTMLDivElement>(null);
  const map = useRef<L.Map | null>(null);
  const layer = useRef<L.LayerGroup | null>(null);

  useEffect(() => {
    if (!host.current) return;
    const created = L.map(host.current, { scrollWheelZoom: false, zoomControl: true });
    L.tileLayer(tileUrlTemplate(deployment.security_policy.tile_domain), {
      subdomains: TILE_SUBDOMAINS,
      maxZoom: 19,
      attribution: TILE_ATTRIBUTION,
    }).addTo(created);
    map.current = created;
    layer.current = L.layerGroup().addTo(created);
    return () => {
      created.remove();
      map.current = null;
      layer.current = null;
    };
  }, []);

  const [lat, lng] = view.center;
  useEffect(() => {
    map.current?.setView([lat, lng], view.zoom);
  }, [lat, lng, view.zoom]);

  useEffect(() => {
    const group = layer.current;
    if (!group) return;
    group.clearLayers();
    for (const marker of markers) {
      const icon = L.divIcon({
        html: pinMarkup(marker.colour),
        className: 'ruvo-map-pin',
        iconSize: PIN_SIZE,
        iconAnchor: PIN_ANCHOR,
        popupAnchor: [0, -PIN_ANCHOR[1]],
      });
      // The popup is a node with text in it: what callers typed never becomes markup.
      L.marker([marker.lat, marker.lng], { icon, title: marker.popup.title })
        .bindPopup(popupNode(marker.popup))
        .addTo(group);
    }
  }, [markers]);

  return (
    <div
      ref={host}
      role="region"
      aria-label={label}
      data-map=""
      style={{ height, background: MAP_BACKGROUND }}
      className="w-full overflow-hidden rounded-(--radius-lg)"
    />
  );
}
