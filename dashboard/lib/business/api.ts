// The locations list's calls.
import { DASHBOARD_API as D } from '../api/paths';
import { post, type ApiFetch } from '../api/request-options';

export const LOCATIONS_KEY = `${D}/locations`;

export interface NewLocation {
  name: string;
  address: string;
  lat: number | null;
  lng: number | null;
}

export function businessApi(apiFetch: ApiFetch) {
  return {
    businessLocations: <T = unknown>() => apiFetch<T>(LOCATIONS_KEY),
    addBusinessLocation: <T = unknown>(location: NewLocation) => apiFetch<T>(LOCATIONS_KEY, post(location)),
  };
}
