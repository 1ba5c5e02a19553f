// The offline back end bound to the page: its local storage, clock, random numbers, fetch and console. The only
// module of the offline back end that touches browser globals.

import { deployment } from '../deployment';
import { createLocalBff, type LocalBff } from './backend';
import { geocoderFor } from './geocoder';
import type { KeyValueStorage } from './env';
import { ApiError } from '../api/errors';
import type { LocalRequestOptions } from './request';
import type { BackendAreaSource } from './context';
import { accountDeletionRoutes } from './routes/account-deletion';
import { appointmentRoutes } from './routes/appointments';
import { billingRoutes } from './routes/billing';
import { conversationRoutes } from './routes/conversations';
import { customerRoutes } from './routes/customers';
import { inboxRoutes } from './routes/inboxes';
import { networkOnlyRoutes } from './routes/network-only';
import { operatorRoutes } from './routes/operator';
import { phoneNumberRoutes } from './routes/phone-numbers';
import { referralRoutes } from './routes/referrals';
import { reportRoutes } from './routes/reports';
import { staffRoutes } from './routes/staff';
import { ticketRoutes } from './routes/tickets';
import { voicePreviewRoutes, voiceRoutes } from './routes/voice';
import { widgetRoutes } from './routes/widget';
import { contentRoutes } from './routes/content';
import { createContentCache, type ContentCacheStore } from './content-cache';

export { PASSTHROUGH, type Passthrough } from './routing';

/**
 * Reaches local storage on every call: merely touching `localStorage` throws where storage is blocked, and the
 * back end treats a throwing storage as an unreadable one instead of failing the request.
 */
const pageStorage: KeyValueStorage = {
  getItem: (key) => globalThis.localStorage.getItem(key),
  setItem: (key, value) => globalThis.localStorage.setItem(key, value),
  removeItem: (key) => globalThis.localStorage.removeItem(key),
  get length() {
    return globalThis.localStorage.length;
  },
  key: (index) => globalThis.localStorage.key(index),
};

function systemTimeZone(): string | null {
  try {
    return Intl.DateTimeFormat().resolvedOptions().timeZone || null;
  } catch {
    return null;
  }
}

/**
 * The route groups beyond home, settings and notifications. The table runs slot by slot (ROUTE_SLOTS); within a
 * slot, groups are tried in this order. Groups with in-memory state of their own (tickets, provisioned numbers)
 * are functions, so they start fresh with each back end.
 */
export const ROUTE_AREAS: readonly BackendAreaSource[] = [
  // referrals, public-stubs: the referral link and the public referral page
  referralRoutes,
  // customer-work: conversations, web-chat sessions, the call log, customers
  conversationRoutes,
  customerRoutes,
  // calendar, create-work: calendar events and appointments
  appointmentRoutes,
  // search-reports
  reportRoutes,
  // settings-billing-mode, charges, people: the plan, invoices and customer payments
  billingRoutes,
  // voice-preview
  voicePreviewRoutes,
  // public-stubs: the operator console
  operatorRoutes,
  // tickets-and-network-only: the queue, the inboxes, then the routes only the service can serve
  ticketRoutes,
  inboxRoutes,
  networkOnlyRoutes,
  // account-deletion
  accountDeletionRoutes,
  // voice: engines, catalogue, lifelike voice, phrase rules
  voiceRoutes,
  // people: chat widget, staff and invites, phone numbers
  widgetRoutes,
  staffRoutes,
  phoneNumberRoutes,
  // website-reviews, website-content: the review widget, WordPress, the content hub, blog and weekly Google posts
  contentRoutes,
];

let instance: LocalBff | null = null;

/** One back end per page load, made on first use so that pre-rendering never builds one. */
function backend(): LocalBff {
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

export function handleLocalRequest(url: string, options?: LocalRequestOptions): unknown {
  return backend().handleLocalRequest(url, options);
}

export function isOnline(): boolean {
  return backend().isOnline();
}

export function resetLocalData(): void {
  backend().resetLocalData();
}

let contentCache: ContentCacheStore | null = null;

/** The page's content cache, the one the API client fills after successful content calls. */
export function pageContentCache(): ContentCacheStore {
  contentCache ??= createContentCache(pageStorage, console);
  return contentCache;
}
