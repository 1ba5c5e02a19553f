import { describe, expect, it } from 'vitest';
import {
  COMING_SOON_LEAD,
  facebookPageLabel,
  integrationsSubtitle,
  integrationTileButtons,
  integrationTileLine,
  withSupport,
} from './integration-tile';
import { INTEGRATION_TILES, integrationState, type IntegrationId, type IntegrationSources } from './integrations';

const tile = (id: IntegrationId) => INTEGRATION_TILES.find((entry) => entry.id === id)!;

describe('integration tile line', () => {
  it.each([
    [
      'a connected account, trimmed',
      'google_calendar',
      'connected',
      { oauth_accounts: { google_calendar: ' me@x.test ' } },
      'Connected as me@x.test',
    ],
    ['a blank account', 'google_calendar', 'connected', { oauth_accounts: { google_calendar: '  ' } }, 'Connected'],
    [
      'reconnect keeps the account',
      'outlook_calendar',
      'reconnect',
      { oauth_accounts: { outlook: 'o@x.test' } },
      'Connected as o@x.test',
    ],
    [
      'the Facebook Page with Instagram',
      'facebook',
      'connected',
      { facebook_connection: { page_name: 'Pipes', ig_username: 'pipes' } },
      'Connected as Pipes · @pipes',
    ],
    [
      'an Instagram name that has its "@"',
      'facebook',
      'connected',
      { facebook_connection: { page_name: 'Pipes', ig_username: '@pipes' } },
      'Connected as Pipes · @pipes',
    ],
    [
      'a Page without Instagram',
      'facebook',
      'reconnect',
      { facebook_connection: { page_name: 'Pipes', ig_username: '' } },
      'Connected as Pipes',
    ],
    [
      'Facebook without a Page name',
      'facebook',
      'connected',
      { oauth_accounts: { facebook: 'Bob' }, facebook_connection: { page_name: ' ' } },
      'Connected as Bob',
    ],
    [
      'Instagram alone on another tile',
      'quickbooks',
      'connected',
      { facebook_connection: { page_name: 'Pipes' } },
      'Connected',
    ],
    [
      'connect shows the setup note',
      'quickbooks',
      'connect',
      {},
      'Connect Intuit, then save your company id in Settings.',
    ],
    [
      'coming soon shows the setup note',
      'facebook',
      'setup_needed',
      {},
      'Messaging only — no feed posts, ads, or publishing.',
    ],
  ] as const)('%s', (_name, id, state, sources, line) => {
    expect(integrationTileLine(tile(id), state, sources as IntegrationSources)).toBe(line);
  });

  it('puts a single "@" before an Instagram name however many it had', () => {
    expect(facebookPageLabel('Pipes', '@@pipes')).toBe('Pipes · @pipes');
    expect(facebookPageLabel('Pipes', null)).toBe('Pipes');
  });
});

describe('integration tile buttons', () => {
  it('offers Disconnect and Reconnect on a tile both connected and needing reconnect', () => {
    const sources = { integrations: { google_business: true }, oauth_reconnect_needed: ['google_business'] };
    const state = integrationState(sources, 'google_business');
    expect(state).toBe('reconnect');
    expect(integrationTileButtons(tile('google_business'), state, false)).toEqual({
      disconnect: 'Disconnect',
      connect: { label: 'Reconnect Google Business Profile', disabled: false },
    });
  });

  it('gives every tile but QuickBooks a connect button when only QuickBooks needs setup', () => {
    const sources = { oauth_setup_needed: ['quickbooks'], oauth_available: [] };
    const buttons = INTEGRATION_TILES.map((entry) => {
      const state = integrationState(sources, entry.id);
      return [entry.id, state, integrationTileButtons(entry, state, false).connect];
    });
    expect(buttons).toEqual([
      ['google_calendar', 'connect', { label: 'Connect Google Calendar', disabled: false }],
      ['outlook_calendar', 'connect', { label: 'Connect Microsoft Outlook', disabled: false }],
      ['google_business', 'connect', { label: 'Connect Google Business Profile', disabled: false }],
      ['facebook', 'connect', { label: 'Connect Facebook & Instagram', disabled: false }],
      ['quickbooks', 'setup_needed', { label: 'Coming soon', disabled: true }],
    ]);
  });

  it.each([
    ['connected', false, { disconnect: 'Disconnect' }],
    ['connected', true, { disconnect: 'Working…' }],
    ['reconnect', true, { disconnect: 'Working…', connect: { label: 'Opening sign-in…', disabled: false } }],
    ['connect', true, { connect: { label: 'Opening sign-in…', disabled: false } }],
    ['setup_needed', true, { connect: { label: 'Coming soon', disabled: true } }],
  ] as const)('a %s tile, busy %s, offers %j', (state, busy, expected) => {
    expect(integrationTileButtons(tile('google_calendar'), state, busy)).toEqual(expected);
  });
});

describe('integrations subtitle', () => {
  it.each([
    [{}, 'Connect the accounts Ruvo books and reviews against. You can finish later.'],
    [{ google_calendar: false }, 'Connect the accounts Ruvo books and reviews against. You can finish later.'],
    [{ yelp: true }, '1 connected · tap any tile to manage.'],
    [{ google_calendar: true, outlook: true, yelp: true, facebook: false }, '3 connected · tap any tile to manage.'],
    [{ google_calendar: 'yes' }, 'Connect the accounts Ruvo books and reviews against. You can finish later.'],
  ])('%j reads %j', (integrations, subtitle) => {
    expect(integrationsSubtitle(integrations)).toBe(subtitle);
  });

  it('names the support address with a full stop', () => {
    expect(withSupport(COMING_SOON_LEAD, 'help@x.test')).toBe(
      'This connection is not available yet. Check back soon, or email help@x.test.',
    );
  });
});
