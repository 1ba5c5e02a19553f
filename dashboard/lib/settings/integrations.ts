// The outside accounts the workspace connects by OAuth sign-in, and the state each tile is in. Older replies of the
// service call the Outlook calendar `outlook`; `normaliseIntegrationId` is the one place that folds it in.

export type IntegrationId = 'google_calendar' | 'outlook_calendar' | 'google_business' | 'facebook' | 'quickbooks';

export interface IntegrationTile {
  readonly id: IntegrationId;
  readonly name: string;
  readonly category: string;
  readonly description: string;
  readonly setupNote: string;
  readonly initials: string;
}

/** The tiles in display order. */
export const INTEGRATION_TILES: readonly IntegrationTile[] = [
  {
    id: 'google_calendar',
    name: 'Google Calendar',
    category: 'Calendar',
    description: 'Lets Ruvo book jobs onto the Google Calendar you already use.',
    setupNote: 'Ruvo only books and reads calendar events — not your Gmail.',
    initials: 'GC',
  },
  {
    id: 'outlook_calendar',
    name: 'Microsoft Outlook',
    category: 'Calendar',
    description: 'Lets Ruvo put booked appointments on your Outlook or Microsoft 365 calendar.',
    setupNote: 'Ruvo only books and reads calendar events — not your email.',
    initials: 'OL',
  },
  {
    id: 'google_business',
    name: 'Google Business Profile',
    category: 'Reputation',
    description: 'Pulls Google reviews into Ruvo so you can reply from one inbox.',
    setupNote: 'Requested only when you tap Connect — not bundled with Calendar.',
    initials: 'GBP',
  },
  {
    id: 'facebook',
    name: 'Facebook & Instagram',
    category: 'Social',
    description: 'Puts Facebook Messenger and Instagram messages in your Ruvo inbox.',
    setupNote: 'Messaging only — no feed posts, ads, or publishing.',
    initials: 'FB',
  },
  {
    id: 'quickbooks',
    name: 'QuickBooks Online',
    category: 'Accounting',
    description: 'Creates invoices in QuickBooks from quotes customers have already paid.',
    setupNote: 'Connect Intuit, then save your company id in Settings.',
    initials: 'QB',
  },
];

export type IntegrationState = 'connected' | 'reconnect' | 'connect' | 'setup_needed';

export const INTEGRATION_STATE_PILLS: Readonly<Record<IntegrationState, string>> = {
  connected: 'Connected',
  reconnect: 'Needs reconnect',
  setup_needed: 'Coming soon',
  connect: 'Not connected',
};

/** The parts of the settings record that decide a tile's state. */
export interface IntegrationSources {
  integrations?: Record<string, unknown> | null;
  oauth_available?: unknown;
  oauth_setup_needed?: unknown;
  oauth_reconnect_needed?: unknown;
  oauth_accounts?: Record<string, unknown> | null;
  facebook_connection?: { status?: unknown } | null;
}

const LEGACY_IDS: Readonly<Record<string, string>> = { outlook: 'outlook_calendar' };

/** The current name of an integration id (the old `outlook` becomes `outlook_calendar`). */
export function normaliseIntegrationId(id: string): string {
  return Object.hasOwn(LEGACY_IDS, id) ? LEGACY_IDS[id]! : id;
}

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A list of ids from the record, under their current names; anything that is not a list reads as empty. */
export function integrationIdList(value: unknown): string[] {
  return Array.isArray(value)
    ? value.filter((id): id is string => typeof id === 'string').map(normaliseIntegrationId)
    : [];
}

/** A map keyed by integration id, under current names; an entry under the current name wins over the old one. */
export function integrationMap(value: unknown): Record<string, unknown> {
  if (!isRecord(value)) return {};
  const out: Record<string, unknown> = {};
  for (const [id, entry] of Object.entries(value)) {
    const current = normaliseIntegrationId(id);
    if (current !== id && Object.hasOwn(value, current)) continue;
    out[current] = entry;
  }
  return out;
}

/** True when the integration is marked connected. */
export function isIntegrationConnected(sources: IntegrationSources, id: string): boolean {
  return integrationMap(sources.integrations)[id] === true;
}

/** Connectable: its sign-in flow is configured, or the server names others (not it) as still needing setup. */
export function isIntegrationConnectable(sources: IntegrationSources, id: string): boolean {
  if (integrationIdList(sources.oauth_available).includes(id)) return true;
  const setupNeeded = integrationIdList(sources.oauth_setup_needed);
  return setupNeeded.length > 0 && !setupNeeded.includes(id);
}

export function integrationState(sources: IntegrationSources, id: IntegrationId): IntegrationState {
  const facebookStatus = isRecord(sources.facebook_connection) ? sources.facebook_connection.status : undefined;
  if (integrationIdList(sources.oauth_reconnect_needed).includes(id)) return 'reconnect';
  if (id === 'facebook' && facebookStatus === 'needs_reconnect') return 'reconnect';
  if (isIntegrationConnected(sources, id)) return 'connected';
  if (isIntegrationConnectable(sources, id)) return 'connect';
  return 'setup_needed';
}

/** The connected account's label, trimmed; undefined when blank or missing. */
export function integrationAccountLabel(sources: IntegrationSources, id: string): string | undefined {
  const label = integrationMap(sources.oauth_accounts)[id];
  return typeof label === 'string' && label.trim() ? label.trim() : undefined;
}
