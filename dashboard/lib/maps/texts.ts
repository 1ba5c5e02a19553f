// What the map panels say about what they show.
import { PIN_COLOURS } from './pins';
import type { LatLng } from './view';

export const APPOINTMENT_LEGEND = [
  { label: 'Confirmed', colour: PIN_COLOURS.confirmed },
  { label: 'May not show', colour: PIN_COLOURS.mayNotShow },
  { label: 'High risk', colour: PIN_COLOURS.highRisk },
] as const;

/** "3 appointments mapped". */
export const mappedCount = (count: number, one: string, many: string, tail: string) =>
  `${count} ${count === 1 ? one : many} ${tail}`;

export function serviceAreaNote(home: LatLng | null): string {
  return home
    ? 'Centered on the service location saved in Settings → Business.'
    : 'Pick your service location in Settings → Business so this map starts where you work.';
}

export interface LeadMapNote {
  headline: string;
  footer: string;
}

/** The lead map's headline and footer when it draws nothing. */
export function leadMapNote(leadCount: number, mapsReady: boolean | undefined, home: LatLng | null): LeadMapNote {
  if (mapsReady === false) {
    return {
      headline: "Maps scrape isn't live on this brain.",
      footer: home
        ? 'Centered on your saved service area. CSV rows with lat/lng still plot here; we will not invent pins.'
        : 'Upload a CSV with lat/lng columns, or ask your operator to set MAPS_SCRAPER_BIN / GOOGLE_MAPS_API_KEY. We will not invent pins.',
    };
  }
  if (leadCount > 0) {
    return {
      headline: 'These leads have no coordinates yet.',
      footer:
        'The map stays empty rather than guessing. Re-import a CSV with lat/lng, or scrape with a live Maps backend.',
    };
  }
  return {
    headline: 'No mapped prospects yet.',
    footer: home
      ? 'Centered on your saved service area. Pins appear after a live scrape or a CSV with coordinates.'
      : 'Pick your service location in Settings → Business so this map starts where you work.',
  };
}
