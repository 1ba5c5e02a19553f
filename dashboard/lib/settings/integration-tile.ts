// What an integration tile says and offers, from the settings record: its account line, its buttons, and the
// screen's subtitle counting every connected integration.
import {
  integrationAccountLabel,
  integrationMap,
  type IntegrationSources,
  type IntegrationState,
  type IntegrationTile,
} from './integrations';

/** The Facebook connection's fields the tile line shows. */
export interface FacebookLineSource {
  page_name?: unknown;
  ig_username?: unknown;
}

const text = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

/** An Instagram name with exactly one leading "@"; empty when blank. */
export function instagramHandle(username: unknown): string {
  const name = text(username).replace(/^@+/, '');
  return name ? `@${name}` : '';
}

/** "<page>" and " · @<instagram>" when there is an Instagram name. */
export function facebookPageLabel(pageName: string, igUsername: unknown): string {
  const handle = instagramHandle(igUsername);
  return handle ? `${pageName} · ${handle}` : pageName;
}

/** The line under a tile's description: who it is connected as, or the setup note. */
export function integrationTileLine(
  tile: IntegrationTile,
  state: IntegrationState,
  sources: IntegrationSources & { facebook_connection?: FacebookLineSource | null },
): string {
  if (state !== 'connected' && state !== 'reconnect') return tile.setupNote;
  const page = tile.id === 'facebook' ? text(sources.facebook_connection?.page_name) : '';
  if (page) return `Connected as ${facebookPageLabel(page, sources.facebook_connection?.ig_username)}`;
  const account = integrationAccountLabel(sources, tile.id);
  return account ? `Connected as ${account}` : 'Connected';
}

export interface TileButtons {
  /** The disconnect button's label, or undefined when the tile has none. */
  disconnect?: string;
  /** The connect button, or undefined when the tile has none. */
  connect?: { label: string; disabled: boolean };
}

/** The buttons of a tile; `busy` when this tile's own call runs. */
export function integrationTileButtons(tile: IntegrationTile, state: IntegrationState, busy: boolean): TileButtons {
  const buttons: TileButtons = {};
  if (state === 'connected' || state === 'reconnect') buttons.disconnect = busy ? 'Working…' : 'Disconnect';
  if (state === 'connected') return buttons;
  if (state === 'setup_needed') buttons.connect = { label: 'Coming soon', disabled: true };
  else if (busy) buttons.connect = { label: 'Opening sign-in…', disabled: false };
  else buttons.connect = { label: `${state === 'reconnect' ? 'Reconnect' : 'Connect'} ${tile.name}`, disabled: false };
  return buttons;
}

/** How many integrations the record marks connected, every id counted (Yelp too). */
export function connectedIntegrationCount(integrations: unknown): number {
  return Object.values(integrationMap(integrations)).filter((value) => value === true).length;
}

export function integrationsSubtitle(integrations: unknown): string {
  const n = connectedIntegrationCount(integrations);
  return n > 0
    ? `${n} connected · tap any tile to manage.`
    : 'Connect the accounts Ruvo books and reviews against. You can finish later.';
}

/** The text of the two connect messages that point the owner at support. */
export const withSupport = (lead: string, support: string) => `${lead} ${support}.`;

export const COMING_SOON_LEAD = 'This connection is not available yet. Check back soon, or email';
export const NO_SIGN_IN_LINK_LEAD = 'No sign-in link came back. Try again, or email';
