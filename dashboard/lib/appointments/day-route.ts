// The routes screen: which day it asks for and what it lists.
import { dateInZone } from './dates';
import type { DayRoute, RouteStop } from './types';

/** Today in the workspace's zone (the viewer's own without one), as "YYYY-MM-DD". */
export const routeDay = (nowMs: number, zone: string | undefined) => dateInZone(nowMs, zone);

const stops = (value: unknown): RouteStop[] =>
  Array.isArray(value)
    ? value.filter((stop): stop is RouteStop => typeof stop === 'object' && stop !== null && !Array.isArray(stop))
    : [];

const stopLabel = (stop: RouteStop) =>
  typeof stop.label === 'string' && stop.label.trim() !== '' ? stop.label : String(stop.id ?? '');

const figure = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export interface RouteView {
  summary: string;
  /** "1. Maria · 418 Alder St" in the server's order. */
  ordered: string[];
  unrouted: string[];
  empty: boolean;
}

export function routeView(route: DayRoute): RouteView {
  const ordered = stops(route.ordered).map((stop, index) => `${index + 1}. ${stopLabel(stop)}`);
  const unrouted = stops(route.unrouted).map(stopLabel);
  return {
    summary: `About ${figure(route.total_drive_minutes)} min / ${figure(route.total_km)} km between stops (estimate, not live traffic).`,
    ordered,
    unrouted,
    empty: ordered.length === 0 && unrouted.length === 0,
  };
}

export const NO_JOBS_TITLE = 'No jobs on the calendar today';
export const NO_JOBS_TEXT = 'Add today’s jobs with an address so Ruvo can order the stops.';
