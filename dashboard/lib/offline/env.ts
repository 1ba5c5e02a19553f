// What the offline back end is given from outside. Only lib/offline/browser.ts binds these to the page's globals;
// tests pass fakes.

import type { DeploymentSettings } from '../deployment/settings';
import type { BackendContext } from './context';
import type { GeocodingPort } from './geocoding';
import type { RefusalFactory } from './refusal';

/** The part of Web Storage the back end uses (key/length enumerate keys for the reset). */
export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
  readonly length: number;
  key(index: number): string | null;
}

export interface Clock {
  /** Milliseconds since the epoch. */
  now(): number;
  /** The system's IANA time zone, or null when it cannot be told. */
  timeZone(): string | null;
}

export interface Logger {
  info(message: string, ...detail: unknown[]): void;
  warn(message: string, ...detail: unknown[]): void;
}

/** Uniform in [0, 1), like Math.random. Identifiers need not be secret. */
export type RandomSource = () => number;

export type FetchLike = (input: string, init?: Record<string, unknown>) => Promise<unknown>;

export type OfflineAccountSettings = DeploymentSettings['offline_account'];

/** The deployment settings; a build may carry no offline account at all. */
export type OfflineConfig = Omit<DeploymentSettings, 'offline_account'> & {
  readonly offline_account: OfflineAccountSettings | null | undefined;
};

export interface LocalBffEnv {
  readonly storage: KeyValueStorage;
  readonly clock: Clock;
  readonly random: RandomSource;
  readonly fetch: FetchLike;
  readonly logger: Logger;
  readonly config: OfflineConfig;
  /** The error a refusal throws; the API client's error type once it is wired in. */
  readonly refuse?: RefusalFactory;
  /** Makes the geocoder of this back end, given its context; without one, appointments are not geocoded. */
  readonly geocoding?: (context: BackendContext) => GeocodingPort;
}

export const LOG_PREFIX = '[local-bff]';

/** True for an absolute http or https address (the API base of a build meant to reach the service). */
export function isAbsoluteHttpUrl(value: string): boolean {
  return /^https?:\/\/\S/i.test(value.trim());
}
