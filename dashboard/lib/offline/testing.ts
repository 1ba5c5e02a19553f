// A world for unit tests of the offline back end: storage in a map (which can be made to throw), a clock that
// only moves when told, a repeatable random source and a logger that records.

import { deployment } from '../deployment';
import { createLocalBff, type LocalBff } from './backend';
import { ROUTE_AREAS } from './route-areas';
import type { BackendAreaSource } from './context';
import type { Clock, KeyValueStorage, LocalBffEnv, Logger, OfflineConfig } from './env';

export class FakeStorage implements KeyValueStorage {
  readonly items = new Map<string, string>();
  failReads = false;
  failWrites = false;

  getItem(key: string): string | null {
    if (this.failReads) throw new Error('storage read blocked');
    return this.items.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    if (this.failWrites) throw new Error('quota exceeded');
    this.items.set(key, value);
  }
  removeItem(key: string): void {
    this.items.delete(key);
  }
  get length(): number {
    return this.items.size;
  }
  key(index: number): string | null {
    return [...this.items.keys()][index] ?? null;
  }
  json(key: string): any {
    const text = this.items.get(key);
    return text === undefined ? undefined : JSON.parse(text);
  }
}

export class FakeClock implements Clock {
  constructor(
    public ms = Date.parse('2026-03-10T15:00:00.000Z'),
    public zone: string | null = 'America/Denver',
  ) {}
  now(): number {
    return this.ms;
  }
  timeZone(): string | null {
    return this.zone;
  }
  advanceHours(hours: number): void {
    this.ms += hours * 3_600_000;
  }
}

export class RecordingLogger implements Logger {
  readonly lines: { level: 'info' | 'warn'; message: string; detail: unknown[] }[] = [];
  info(message: string, ...detail: unknown[]): void {
    this.lines.push({ level: 'info', message, detail });
  }
  warn(message: string, ...detail: unknown[]): void {
    this.lines.push({ level: 'warn', message, detail });
  }
}

/** A small linear congruential generator: the same sequence on every run. */
export function seededRandom(seed = 42): () => number {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1_664_525) + 1_013_904_223) >>> 0;
    return state / 2 ** 32;
  };
}

export const TEST_ACCOUNT = {
  usernames: ['owner@example.com', 'demo'],
  case_insensitive: true,
  password: 'secret-pass',
  token: 'offline-token',
  business_name: 'Sample Plumbing',
};

export function testConfig(overrides: Partial<OfflineConfig> = {}): OfflineConfig {
  return { ...deployment, api_base: '', offline_account: TEST_ACCOUNT, ...overrides };
}

export interface World {
  storage: FakeStorage;
  clock: FakeClock;
  logger: RecordingLogger;
  config: OfflineConfig;
  random: () => number;
}

export function makeWorld(config: Partial<OfflineConfig> = {}): World {
  return {
    storage: new FakeStorage(),
    clock: new FakeClock(),
    logger: new RecordingLogger(),
    config: testConfig(config),
    random: seededRandom(),
  };
}

/** One page load over the world; call again for a reload (same storage, fresh memory). */
export function load(
  world: World,
  areas: readonly BackendAreaSource[] = [],
  geocoding?: LocalBffEnv['geocoding'],
): LocalBff {
  return createLocalBff(
    {
      storage: world.storage,
      clock: world.clock,
      random: world.random,
      fetch: () => Promise.reject(new TypeError('no network in unit tests')),
      logger: world.logger,
      config: world.config,
      geocoding,
    },
    areas,
  );
}

/** Calls the back end with a JSON body, as the API client does. */
export function call(backend: LocalBff, method: string, path: string, body?: unknown): any {
  return backend.handleLocalRequest(path, { method, body: body === undefined ? undefined : JSON.stringify(body) });
}

/** One page load with every route group the page has. */
export function loadPage(world: World, geocoding?: LocalBffEnv['geocoding']): LocalBff {
  return load(world, ROUTE_AREAS, geocoding);
}

/** The refusal text a call ends in, or null when it answers. */
export function refusalOf(backend: LocalBff, method: string, path: string, body?: unknown): string | null {
  try {
    call(backend, method, path, body);
    return null;
  } catch (error) {
    return (error as Error).message;
  }
}
