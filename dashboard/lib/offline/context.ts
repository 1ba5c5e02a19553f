// What every route handler works with: the document, the identity, the in-memory stores and the injected world.

import type { DocumentStore } from './document';
import type { Clock, FetchLike, KeyValueStorage, Logger, OfflineConfig } from './env';
import type { GeocodingPort } from './geocoding';
import type { Ids } from './ids';
import type { WorkspaceIdentity } from './identity';
import type { RouteArea } from './routing';
import type { TextingStore } from './texting-settings';
import type { TicketSwitchStore } from './ticket-switches';
import type { Times } from './time';

export interface BackendContext {
  readonly storage: KeyValueStorage;
  readonly clock: Clock;
  readonly logger: Logger;
  readonly fetch: FetchLike;
  readonly config: OfflineConfig;
  readonly times: Times;
  readonly ids: Ids;
  readonly documents: DocumentStore;
  readonly texting: TextingStore;
  readonly ticketSwitches: TicketSwitchStore;
  /** Map positions for appointments; does nothing until a geocoder is given. */
  readonly geocoding: GeocodingPort;
  /** Throws the refusal with the text the user reads. */
  refuse(message: string): never;
  readIdentity(): WorkspaceIdentity;
  /** Merges changes over the stored identity; a failed write is ignored. */
  writeIdentity(changes: Partial<WorkspaceIdentity>): void;
  /** The identity's time zone, else the system's, else UTC. */
  workspaceTimezone(): string;
}

export type BackendArea = RouteArea<BackendContext>;

/** A fixed area, or one made per back end instance (for areas with in-memory state of their own). */
export type BackendAreaSource = BackendArea | ((context: BackendContext) => BackendArea);
