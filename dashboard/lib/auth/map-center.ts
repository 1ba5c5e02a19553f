// The last map centre the user chose, kept across visits.
import { pageLocalStorage, readStored, type KeyValueStorage } from '../page-storage';

export const MAP_CENTER_KEY = 'ruvo.map_center';

export function saveMapCenter(
  lat: number,
  lng: number,
  label?: string | null,
  storage: KeyValueStorage | null = pageLocalStorage(),
  now: () => number = Date.now,
): void {
  try {
    storage?.setItem(MAP_CENTER_KEY, JSON.stringify({ lat, lng, label: label ?? null, at: now() }));
  } catch {
    // A full or blocked storage only costs the remembered centre.
  }
}

export function readMapCenter(
  storage: KeyValueStorage | null = pageLocalStorage(),
): { lat: number; lng: number } | undefined {
  const text = readStored(storage, MAP_CENTER_KEY);
  if (text === null) return undefined;
  try {
    const { lat, lng } = JSON.parse(text) ?? {};
    return Number.isFinite(lat) && Number.isFinite(lng) ? { lat, lng } : undefined;
  } catch {
    return undefined;
  }
}
