'use client';

import { useEffect, useState } from 'react';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { readMapCenter } from '@/lib/auth/map-center';
import { homePoint, type LatLng } from '@/lib/maps/view';

/** The business's home point: its service area from the settings, else the map centre the user last saved. */
export function useMapHome(): LatLng | null {
  const { data } = useDashboardSettings();
  const [saved, setSaved] = useState<LatLng | null>(null);
  useEffect(() => setSaved(readMapCenter() ?? null), []);
  return homePoint(data?.settings, saved);
}
