// Where a map starts: on the points it draws, else on the business's home point, else on a fixed city. Only finite
// numbers count as coordinates (a latitude sent as text is none), and 0 is a coordinate like any other.

export interface LatLng {
  lat: number;
  lng: number;
}

export interface MapView {
  center: [number, number];
  zoom: number;
}

export const FALLBACK_CENTER: LatLng = { lat: 39.7392, lng: -104.9903 };
export const NEAR_ZOOM = 11;
export const FAR_ZOOM = 10;

export const isCoordinate = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/** The point's position when both its coordinates are finite numbers. */
export function positionOf(point: { lat?: unknown; lng?: unknown } | null | undefined): LatLng | null {
  if (!point) return null;
  return isCoordinate(point.lat) && isCoordinate(point.lng) ? { lat: point.lat, lng: point.lng } : null;
}

/** The points that can be drawn, each with its position. */
export function drawable<T extends { lat?: unknown; lng?: unknown }>(points: readonly T[]): (T & LatLng)[] {
  const out: (T & LatLng)[] = [];
  for (const point of points) {
    const position = positionOf(point);
    if (position) out.push({ ...point, ...position });
  }
  return out;
}

/** The service area of the settings when both coordinates are numbers, else the saved map centre, else none. */
export function homePoint(
  settings: { service_area_lat?: unknown; service_area_lng?: unknown } | null | undefined,
  savedCenter: LatLng | null | undefined,
): LatLng | null {
  const area = settings ? positionOf({ lat: settings.service_area_lat, lng: settings.service_area_lng }) : null;
  return area ?? positionOf(savedCenter ?? null);
}

/** The mean of the points, else the home point, else the fixed city; close in when there is anything to show. */
export function mapView(points: readonly { lat?: unknown; lng?: unknown }[], home: LatLng | null): MapView {
  const positions = drawable(points);
  if (positions.length > 0) {
    const lat = positions.reduce((sum, point) => sum + point.lat, 0) / positions.length;
    const lng = positions.reduce((sum, point) => sum + point.lng, 0) / positions.length;
    return { center: [lat, lng], zoom: NEAR_ZOOM };
  }
  if (home) return { center: [home.lat, home.lng], zoom: NEAR_ZOOM };
  return { center: [FALLBACK_CENTER.lat, FALLBACK_CENTER.lng], zoom: FAR_ZOOM };
}
