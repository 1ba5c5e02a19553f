// The offline back end: answers the dashboard's requests from the workspace kept in local storage when the API
// service is not configured, switched off, or out of reach.

import type { BackendArea, BackendAreaSource, BackendContext } from './context';
import { createDocumentStore } from './document';
import { isAbsoluteHttpUrl, type LocalBffEnv } from './env';
import { readIdentity, workspaceTimezone, writeIdentity } from './identity';
import { NO_GEOCODING, type GeocodingPort } from './geocoding';
import { createIds } from './ids';
import { copyJson } from './json';
import { localRefusal } from './refusal';
import { readRequest, type LocalRequestOptions } from './request';
import { buildRouteTable, dispatch, PASSTHROUGH, type Passthrough } from './routing';
import { readOnboardingDefaults, seedDocument } from './seed';
import { CHAT_HISTORY_PREFIX, WORKSPACE_KEYS } from './storage-keys';
import { createTextingStore } from './texting-settings';
import { createTicketSwitchStore } from './ticket-switches';
import { createTimes } from './time';
import { usesService } from './service-use';
import { authRoutes } from './routes/auth';
import { homeRoutes } from './routes/home';
import { notificationsRoutes } from './routes/notifications';
import { settingsRoutes } from './routes/settings';

/** The areas every back end answers, in the order their rows are tried within a slot. */
const DASHBOARD_AREAS: readonly BackendArea[] = [authRoutes, homeRoutes, notificationsRoutes, settingsRoutes];

export interface LocalBff {
  /** A reply (a copy, safe to change), or PASSTHROUGH for the network; throws a refusal. */
  handleLocalRequest(url: string, options?: LocalRequestOptions): unknown | Passthrough;
  isOnline(): boolean;
  /** Forgets the local workspace: its storage keys, and the loaded copy, so the next request seeds afresh. */
  resetLocalData(): void;
  /** For the areas added later and for tests. */
  readonly context: BackendContext;
}

/**
 * Builds one back end over the given world. A page load is one instance; a reload in a test is a new instance
 * over the same storage. `areas` are the route areas beyond home, settings and notifications, tried slot by slot;
 * an area that keeps state of its own for the page's life is given as a function of the context.
 */
export function createLocalBff(env: LocalBffEnv, areas: readonly BackendAreaSource[] = []): LocalBff {
  const { storage, clock, random, logger, config } = env;
  const refuse = env.refuse ?? localRefusal;
  const times = createTimes(clock);
  const ids = createIds(random, times.nowMs);
  const withDemoData = !isAbsoluteHttpUrl(config.api_base);

  const documents = createDocumentStore({
    storage,
    logger,
    nowIso: times.nowIso,
    seed: () =>
      seedDocument({
        onboarding: readOnboardingDefaults(storage),
        identity: readIdentity(storage),
        clientId: ids.clientId(),
        times,
        withDemoData,
      }),
  });

  // The geocoder is made on first use, from the finished context it works on.
  let geocoder: GeocodingPort | null = null;
  const geocoding = (): GeocodingPort => (geocoder ??= env.geocoding ? env.geocoding(context) : NO_GEOCODING);

  const context: BackendContext = {
    storage,
    clock,
    logger,
    fetch: env.fetch,
    config,
    times,
    ids,
    documents,
    texting: createTextingStore(),
    ticketSwitches: createTicketSwitchStore(),
    geocoding: {
      cachedPosition: (address) => geocoding().cachedPosition(address),
      geocodeAppointments: (appointments) => geocoding().geocodeAppointments(appointments),
    },
    refuse: (message) => {
      throw refuse(message);
    },
    readIdentity: () => readIdentity(storage),
    writeIdentity: (changes) => writeIdentity(storage, changes),
    workspaceTimezone: () => workspaceTimezone(readIdentity(storage), clock),
  };

  // Areas given as functions get this instance's context, so in-memory stores of their own start fresh with it.
  const table = buildRouteTable<BackendContext>(
    [...DASHBOARD_AREAS, ...areas].map((area) => (typeof area === 'function' ? area(context) : area)),
  );

  return {
    context,
    handleLocalRequest(url, options) {
      const reply = dispatch(table, context, readRequest(url, options));
      return reply === PASSTHROUGH ? PASSTHROUGH : copyJson(reply);
    },
    isOnline() {
      return usesService(config.api_base, storage);
    },
    resetLocalData() {
      const doomed: string[] = [...WORKSPACE_KEYS];
      try {
        for (let i = 0; i < storage.length; i += 1) {
          const key = storage.key(i);
          if (key !== null && key.startsWith(CHAT_HISTORY_PREFIX)) doomed.push(key);
        }
      } catch {
        // an unreadable storage has no chat histories to find
      }
      for (const key of doomed) {
        try {
          storage.removeItem(key);
        } catch {
          // keep going: the rest should still be forgotten
        }
      }
      documents.drop();
    },
  };
}
