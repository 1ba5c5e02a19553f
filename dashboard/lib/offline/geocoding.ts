// Where appointment routes ask for map positions. The geocoder itself sits behind this port; until one is given,
// nothing is looked up and appointments keep the coordinates they have.

import type { JsonObject } from './json';

export interface GeoPosition {
  readonly lat: number;
  readonly lng: number;
}

export interface GeocodingPort {
  /** The position the cache already holds for an address, else null (never a lookup). */
  cachedPosition(address: string): GeoPosition | null;
  /**
   * Starts finding positions for these stored appointments, one after another in the background; a found
   * position is written into an appointment only while it still lacks one. Returns at once.
   */
  geocodeAppointments(appointments: readonly JsonObject[]): void;
}

export const NO_GEOCODING: GeocodingPort = {
  cachedPosition: () => null,
  geocodeAppointments: () => {},
};
