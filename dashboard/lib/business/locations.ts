// The locations list: what is posted for a new location, and how each stored one reads.
import type { NewLocation } from './api';

export interface BusinessLocation {
  id: string;
  name: string;
  address: string;
  lat: number | null;
  lng: number | null;
}

export interface LocationFields {
  name: string;
  address: string;
  lat: string;
  lng: string;
}

export const EMPTY_LOCATION_FIELDS: LocationFields = { name: '', address: '', lat: '', lng: '' };

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const finite = (value: unknown): number | null => (typeof value === 'number' && Number.isFinite(value) ? value : null);

/** A typed coordinate: the number, or null when the field is blank or holds no number. */
export function coordinateOf(typed: string): number | null {
  const trimmed = typed.trim();
  if (trimmed === '') return null;
  const value = Number(trimmed);
  return Number.isFinite(value) ? value : null;
}

export function locationBody(fields: LocationFields): NewLocation {
  return {
    name: fields.name.trim(),
    address: fields.address.trim(),
    lat: coordinateOf(fields.lat),
    lng: coordinateOf(fields.lng),
  };
}

export function readLocations(reply: unknown): BusinessLocation[] {
  const list = isRecord(reply) && Array.isArray(reply.locations) ? reply.locations : [];
  return list.filter(isRecord).map((entry, index) => ({
    id: typeof entry.id === 'string' || typeof entry.id === 'number' ? String(entry.id) : `location-${index}`,
    name: text(entry.name),
    address: text(entry.address),
    lat: finite(entry.lat),
    lng: finite(entry.lng),
  }));
}

/** "<name> · <address> · <lat>, <lng>", or " · no pin" without both coordinates (0 is a coordinate). */
export function locationLine(location: BusinessLocation): string {
  let line = location.name;
  if (location.address.trim()) line += ` · ${location.address.trim()}`;
  line += location.lat !== null && location.lng !== null ? ` · ${location.lat}, ${location.lng}` : ' · no pin';
  return line;
}
