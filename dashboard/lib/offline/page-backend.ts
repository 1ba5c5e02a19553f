// The offline back end of this page: made on first use from the page's storage, clock, random numbers, fetch and
// console, with every route group. Imported only when a request is to be answered offline.

import { ApiError } from '../api/errors';
import { deployment } from '../deployment';
import { createLocalBff, type LocalBff } from './backend';
import { geocoderFor } from './geocoder';
import { pageStorage, systemTimeZone } from './page-env';
import { ROUTE_AREAS } from './route-areas';

let instance: LocalBff | null = null;

/** One back end per page load, made on first use so that pre-rendering never builds one. */
export function pageBackend(): LocalBff {
  instance ??= createLocalBff(
    {
      storage: pageStorage,
      clock: { now: () => Date.now(), timeZone: systemTimeZone },
      random: Math.random,
      fetch: (input, init) => globalThis.fetch(input, init as RequestInit),
      logger: console,
      config: deployment,
      // Refusals reach screens as the API client's own error: status 404 with the payload {detail}.
      refuse: (message) => new ApiError(message, 404, { detail: message }),
      // Appointments get their map positions from the public geocoding service, behind the replies.
      geocoding: (context) => geocoderFor(context),
    },
    ROUTE_AREAS,
  );
  return instance;
}
