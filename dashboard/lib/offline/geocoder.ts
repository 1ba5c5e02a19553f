// Positions for the addresses of offline appointments, looked up at the public Nominatim search service. Hits are
// kept for good and misses for a day; one address is never asked twice at the same time; every request of the
// page starts at least a second after the one before (the service's rule); and an address whose lookup failed on
// the way (network, timeout, broken reply) is left alone for a while, so an unreachable service is not asked
// again on every poll. It is the only part of the offline back end that reaches the network.

import type { BackendContext } from './context';
import type { DocumentStore } from './document';
import { LOG_PREFIX, type Clock, type FetchLike, type KeyValueStorage, type Logger } from './env';
import type { GeoPosition } from './geocoding';
import { isPlainObject, trimmedText, type JsonObject } from './json';
import { readStoredObject } from './stored-json';

export const GEOCODE_CACHE_KEY = 'ruvo-geocode-cache-v1';

/** How long a miss stands before the address is asked again. */
export const MISS_TTL_MS = 86_400_000;
/** A lookup that has not answered by then is given up. */
export const REQUEST_TIMEOUT_MS = 8_000;
/** The least time between the starts of two requests. */
export const REQUEST_GAP_MS = 1_000;
/** How long an address is left alone after its lookup failed on the way (memory only). */
export const FAILURE_PAUSE_MS = 600_000;

export interface GeocoderSettings {
  /** The service's address, e.g. "https://nominatim.openstreetmap.org". */
  readonly address: string;
  /** Sent as User-Agent; a page cannot set that header, so `email` below is what identifies the application. */
  readonly user_agent: string;
  /** The contact address the service asks for, sent as its `email` parameter; left out when empty. */
  readonly email: string;
}

/** Timers, injected so that tests move time themselves. */
export interface GeocoderTimers {
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface GeocoderEnv {
  readonly storage: KeyValueStorage;
  readonly clock: Clock;
  readonly fetch: FetchLike;
  readonly logger: Logger;
  readonly documents: DocumentStore;
  readonly settings: GeocoderSettings;
  readonly timers?: GeocoderTimers;
}

/** Also a `GeocodingPort`: the back end ignores the promises its routes are handed. */
export interface Geocoder {
  /** The cached hit, or null (never a lookup); a stale or unreadable miss is deleted on the way. */
  cachedPosition(address: string): GeoPosition | null;
  /** A position, or null; never throws. */
  geocode(address: string): Promise<GeoPosition | null>;
  /** Looks the address up and stores the position into the appointment while that still lacks one. */
  geocodeAppointment(id: unknown, address: string): Promise<void>;
  /** Each appointment with an address and without a position, one after another. */
  geocodeAppointments(appointments: readonly JsonObject[]): Promise<void>;
}

type CacheEntry = { lat: number; lng: number } | { miss_at: string };
type Cache = Record<string, unknown>;

/** Trimmed, runs of white space as one blank, lower case: addresses that differ only so share an entry. */
export function addressKey(address: string): string {
  return address.trim().replace(/\s+/g, ' ').toLowerCase();
}

const PAGE_TIMERS: GeocoderTimers = {
  setTimeout: (run, ms) => globalThis.setTimeout(run, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

function asHit(entry: unknown): GeoPosition | null {
  if (!isPlainObject(entry)) return null;
  const { lat, lng } = entry;
  return typeof lat === 'number' && Number.isFinite(lat) && typeof lng === 'number' && Number.isFinite(lng)
    ? { lat, lng }
    : null;
}

const isMiss = (entry: unknown): entry is { miss_at: unknown } => isPlainObject(entry) && 'miss_at' in entry;

interface ReplyLike {
  ok?: unknown;
  json?: () => Promise<unknown>;
}

/** The service writes coordinates as texts; a number is taken too. */
function coordinate(value: unknown): number | null {
  const number =
    typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  return Number.isFinite(number) ? number : null;
}

/** The first result's position, or null when the reply names none. */
function positionOf(body: unknown): GeoPosition | null {
  const first: unknown = Array.isArray(body) ? body[0] : undefined;
  if (!isPlainObject(first)) return null;
  const lat = coordinate(first.lat);
  const lng = coordinate(first.lon);
  return lat !== null && lng !== null ? { lat, lng } : null;
}

export function createGeocoder(env: GeocoderEnv): Geocoder {
  const { storage, clock, logger, documents, settings } = env;
  const timers = env.timers ?? PAGE_TIMERS;
  const inFlight = new Map<string, Promise<GeoPosition | null>>();
  const pausedUntil = new Map<string, number>();
  let turn: Promise<void> = Promise.resolve();
  let lastStartMs = Number.NEGATIVE_INFINITY;

  const readCache = (): Cache => readStoredObject(storage, GEOCODE_CACHE_KEY) ?? {};

  function writeCache(cache: Cache): void {
    try {
      storage.setItem(GEOCODE_CACHE_KEY, JSON.stringify(cache));
    } catch {
      // a full or blocked storage only means asking again later
    }
  }

  function store(key: string, entry: CacheEntry): void {
    writeCache({ ...readCache(), [key]: entry });
  }

  function cachedPosition(address: string): GeoPosition | null {
    const key = addressKey(address);
    if (key === '') return null;
    const cache = readCache();
    const entry = cache[key];
    const hit = asHit(entry);
    if (hit) return hit;
    if (isMiss(entry)) {
      const at = typeof entry.miss_at === 'string' ? Date.parse(entry.miss_at) : Number.NaN;
      if (!Number.isFinite(at) || clock.now() - at > MISS_TTL_MS) {
        delete cache[key];
        writeCache(cache);
      }
    }
    return null;
  }

  const sleep = (ms: number) => new Promise<void>((resolve) => timers.setTimeout(resolve, ms));

  /** Resolves when this request may start: after the ones queued before it, a gap after the last start. */
  function nextTurn(): Promise<void> {
    const mine = turn.then(async () => {
      const wait = lastStartMs + REQUEST_GAP_MS - clock.now();
      if (wait > 0) await sleep(wait);
      lastStartMs = clock.now();
    });
    turn = mine;
    return mine;
  }

  function searchUrl(address: string): string {
    const base = settings.address.replace(/\/+$/, '');
    const email = settings.email.trim();
    const contact = email === '' ? '' : `&email=${encodeURIComponent(email)}`;
    return `${base}/search?format=json&limit=1&q=${encodeURIComponent(address)}${contact}`;
  }

  async function lookUp(key: string, address: string): Promise<GeoPosition | null> {
    await nextTurn();
    const controller = new AbortController();
    const timer = timers.setTimeout(() => controller.abort(), REQUEST_TIMEOUT_MS);
    try {
      const reply = (await env.fetch(searchUrl(address), {
        method: 'GET',
        headers: { 'User-Agent': settings.user_agent, Accept: 'application/json' },
        signal: controller.signal,
      })) as ReplyLike | null;
      if (!reply || reply.ok !== true) {
        store(key, { miss_at: new Date(clock.now()).toISOString() });
        return null;
      }
      const position = positionOf(await reply.json?.());
      store(key, position ?? { miss_at: new Date(clock.now()).toISOString() });
      return position;
    } catch (error) {
      // Nothing is stored, so a later visit asks again; until the pause ends this address is not asked.
      pausedUntil.set(key, clock.now() + FAILURE_PAUSE_MS);
      logger.info(`${LOG_PREFIX} Geocoding failed; trying this address again later.`, error);
      return null;
    } finally {
      timers.clearTimeout(timer);
    }
  }

  async function geocode(address: string): Promise<GeoPosition | null> {
    try {
      const key = addressKey(address);
      if (key === '') return null;
      const hit = cachedPosition(address);
      if (hit) return hit;
      if (isMiss(readCache()[key])) return null;
      const pending = inFlight.get(key);
      if (pending) return await pending;
      const until = pausedUntil.get(key);
      if (until !== undefined) {
        if (clock.now() < until) return null;
        pausedUntil.delete(key);
      }
      const lookup = lookUp(key, address).finally(() => inFlight.delete(key));
      inFlight.set(key, lookup);
      return await lookup;
    } catch {
      return null;
    }
  }

  async function geocodeAppointment(id: unknown, address: string): Promise<void> {
    const position = await geocode(address);
    if (!position) return;
    // The document may have changed while the lookup ran: write into the current one, and only a missing position.
    const doc = documents.loadDocument();
    if (!Array.isArray(doc.appointments)) return;
    let changed = false;
    const appointments = doc.appointments.map((appointment: unknown) => {
      if (!isPlainObject(appointment) || appointment.id !== id) return appointment;
      if (appointment.lat != null && appointment.lng != null) return appointment;
      changed = true;
      return { ...appointment, lat: position.lat, lng: position.lng };
    });
    if (changed) documents.saveDocument({ ...doc, appointments, generated_at: new Date(clock.now()).toISOString() });
  }

  async function geocodeAppointments(list: readonly JsonObject[]): Promise<void> {
    for (const appointment of list) {
      const address = appointment.address;
      if (typeof address !== 'string' || trimmedText(address) === null) continue;
      if (appointment.lat != null && appointment.lng != null) continue;
      try {
        await geocodeAppointment(appointment.id, address);
      } catch (error) {
        logger.warn(`${LOG_PREFIX} Could not store a found position.`, error);
      }
    }
  }

  return { cachedPosition, geocode, geocodeAppointment, geocodeAppointments };
}

/**
 * The geocoder of one offline back end, over its context and the deployment's service settings; tests give their
 * own network and timers.
 */
export function geocoderFor(
  context: BackendContext,
  world: Partial<Pick<GeocoderEnv, 'fetch' | 'timers'>> = {},
): Geocoder {
  return createGeocoder({
    storage: context.storage,
    clock: context.clock,
    fetch: context.fetch,
    logger: context.logger,
    documents: context.documents,
    settings: {
      address: context.config.geocoder.address,
      user_agent: context.config.geocoder.user_agent,
      email: context.config.mailboxes.support,
    },
    ...world,
  });
}
