import { describe, expect, it } from 'vitest';
import {
  INTEGRATION_TILES,
  integrationAccountLabel,
  integrationMap,
  integrationState,
  type IntegrationSources,
} from './integrations';

const ids = INTEGRATION_TILES.map((tile) => tile.id);
const states = (sources: IntegrationSources) =>
  Object.fromEntries(ids.map((id) => [id, integrationState(sources, id)]));

describe('integration state', () => {
  it('is decided reconnect, connected, connect, setup needed, in that order', () => {
    expect(
      states({
        integrations: { google_calendar: true, google_business: true },
        oauth_reconnect_needed: ['google_business'],
        oauth_available: ['quickbooks'],
        oauth_setup_needed: [],
      }),
    ).toEqual({
      google_calendar: 'connected',
      outlook_calendar: 'setup_needed',
      google_business: 'reconnect',
      facebook: 'setup_needed',
      quickbooks: 'connect',
    });
  });

  it('makes every other tile connectable when the server lists only one as needing setup', () => {
    expect(states({ oauth_setup_needed: ['quickbooks'], oauth_available: [] })).toEqual({
      google_calendar: 'connect',
      outlook_calendar: 'connect',
      google_business: 'connect',
      facebook: 'connect',
      quickbooks: 'setup_needed',
    });
  });

  it('reads a Facebook connection that needs renewing as reconnect', () => {
    expect(
      integrationState(
        { integrations: { facebook: true }, facebook_connection: { status: 'needs_reconnect' } },
        'facebook',
      ),
    ).toBe('reconnect');
  });

  it('takes the old outlook key for the Outlook calendar, in maps and in lists', () => {
    expect(integrationState({ integrations: { outlook: true } }, 'outlook_calendar')).toBe('connected');
    expect(integrationState({ oauth_reconnect_needed: ['outlook'] }, 'outlook_calendar')).toBe('reconnect');
    expect(integrationAccountLabel({ oauth_accounts: { outlook: '  me@shop.test ' } }, 'outlook_calendar')).toBe(
      'me@shop.test',
    );
    // The current name wins when a reply carries both.
    expect(integrationMap({ outlook: true, outlook_calendar: false })).toEqual({ outlook_calendar: false });
  });

  it('treats malformed parts of the record as empty', () => {
    expect(states({ integrations: null, oauth_available: 'google_calendar', oauth_setup_needed: {} })).toEqual(
      Object.fromEntries(ids.map((id) => [id, 'setup_needed'])),
    );
  });
});
