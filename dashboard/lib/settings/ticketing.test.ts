import { describe, expect, it } from 'vitest';
import { D, itRequestsPaths, itSendsRequests } from '../testing/api-calls';
import {
  connectionBody,
  connectionFromSettings,
  connectionStatus,
  EMPTY_CONNECTION,
  layMaskedFields,
  nextStep,
  shareLetter,
  switchesFormOf,
  testLines,
  typeField,
} from './ticketing';
import { ticketingApi } from './ticketing-api';
import { TICKETING_PROVIDERS, ticketingProvider } from './ticketing-providers';

describe('the queue switches', () => {
  it.each([
    [{}, { ticketing_enabled: false, ticketing_notify_caller: true, ticketing_assignment_rule: 'unassigned' }],
    [
      { ticketing_enabled: true, ticketing_notify_caller: false, ticketing_assignment_rule: 'on_call' },
      { ticketing_enabled: true, ticketing_notify_caller: false, ticketing_assignment_rule: 'on_call' },
    ],
    [
      { ticketing_enabled: 'yes', ticketing_notify_caller: null, ticketing_assignment_rule: 'robin' },
      { ticketing_enabled: false, ticketing_notify_caller: true, ticketing_assignment_rule: 'unassigned' },
    ],
  ])('%j reads %j', (settings, form) => expect(switchesFormOf(settings)).toEqual(form));
});

describe('the connection form', () => {
  it.each([
    ['zendesk', 'zendesk'],
    ['freshdesk', ''],
    [undefined, ''],
  ])('a stored provider %j is chosen as %j', (stored, chosen) => {
    expect(connectionFromSettings(EMPTY_CONNECTION, { ticketing_sync_provider: stored }).provider).toBe(chosen);
  });

  it('takes the stored choices, but keeps an e-mail-to address typed before the record arrived', () => {
    const stored = {
      ticketing_sync_provider: 'email',
      ticketing_sync_enabled: true,
      ticketing_sync_direction: 'bidirectional',
      ticketing_sync_email_to: 'help@stored.example',
    };
    expect(connectionFromSettings(EMPTY_CONNECTION, stored)).toMatchObject({
      provider: 'email',
      enabled: true,
      direction: 'bidirectional',
      fields: { email_to: 'help@stored.example' },
    });
    const typed = typeField(EMPTY_CONNECTION, 'email_to', 'tickets@typed.example');
    expect(connectionFromSettings(typed, stored).fields.email_to).toBe('tickets@typed.example');
  });

  it('lays masked stored values under the map, keeping what the user typed', () => {
    const form = typeField({ ...EMPTY_CONNECTION, provider: 'zendesk' }, 'subdomain', 'acme');
    const laid = layMaskedFields(form, { subdomain: 'old', api_token: '••••1234', bad: 3 });
    expect(laid.fields).toEqual({ subdomain: 'acme', api_token: '••••1234' });
    expect(layMaskedFields(form, null)).toBe(form);
  });

  it('sends copy-out off without a provider, and the whole field map across providers', () => {
    const form = typeField(typeField({ ...EMPTY_CONNECTION, enabled: true }, 'subdomain', 'acme'), 'site', 'x');
    expect(connectionBody(form)).toEqual({
      provider: '',
      enabled: false,
      direction: 'outbound',
      email_to: '',
      fields: { subdomain: 'acme', site: 'x' },
    });
    const masked = layMaskedFields({ ...form, provider: 'zendesk' }, { api_token: '••••1234' });
    expect(connectionBody(masked)).toMatchObject({ provider: 'zendesk', enabled: true });
    expect(connectionBody(masked).fields.api_token).toBe('••••1234');
    expect(connectionBody(typeField(form, 'email_to', 'a@b.co')).email_to).toBe('a@b.co');
  });
});

describe('test results and status', () => {
  it.each([
    [
      { ok: true, message: 'Connected to Acme Zendesk.' },
      { success: 'Connected to Acme Zendesk.', error: '' },
    ],
    [{ ok: true }, { success: 'Connected.', error: '' }],
    [
      { ok: false, error: 'Bad token' },
      { success: '', error: 'Bad token' },
    ],
    [{ ok: false }, { success: '', error: "Couldn't connect. Check the details." }],
  ])('%j gives %j', (reply, lines) => expect(testLines(reply)).toEqual(lines));

  it.each([
    [
      { connected: true, display_name: 'Acme Zendesk', note: 'n' },
      { connectedTo: 'Acme Zendesk', note: 'n' },
    ],
    [
      { connected: false, display_name: 'Acme Zendesk' },
      { connectedTo: '', note: '' },
    ],
    [undefined, { connectedTo: '', note: '' }],
  ])('%j reads %j', (reply, status) => expect(connectionStatus(reply)).toEqual(status));
});

describe('the catalogue', () => {
  it('holds seven providers in chip order, four steps each', () => {
    expect(TICKETING_PROVIDERS.map((provider) => provider.id)).toEqual([
      'zendesk',
      'jira',
      'connectwise',
      'autotask',
      'servicenow',
      'email',
      'webhook',
    ]);
    for (const provider of TICKETING_PROVIDERS) expect(provider.steps).toHaveLength(4);
  });

  it('refuses an id it does not know', () => {
    expect(() => ticketingProvider('freshdesk')).toThrow('unknown ticketing provider: freshdesk');
    expect(ticketingProvider('jira').title).toBe('Jira Service Management');
  });

  it('writes the letter of steps, with "the shop" for a blank name', () => {
    const letter = shareLetter(ticketingProvider('email'), ' ');
    expect(letter.split('\n')).toEqual([
      'Please connect Email to ticket to Ruvo for the shop.',
      '',
      'Ruvo already logs tickets in its own queue. This only copies each open ticket out to your existing system.',
      '',
      '1. In your ticketing product, copy the address it gives you for create by email.',
      '2. Paste that address here.',
      '3. Tap Test connection. Ruvo sends a short sample mail to that inbox.',
      '4. Open your ticketing product and confirm a sample ticket appeared.',
      '',
      'When you have the keys, paste them in Ruvo under Settings → Tickets. Do not email the keys back.',
    ]);
    expect(shareLetter(ticketingProvider('jira'), 'your shop')).toMatch(/^Please connect Jira .* for your shop\.\n/);
  });

  it.each([
    [0, 4, 1],
    [3, 4, 0],
    [0, 0, 0],
  ])('after step %i of %i comes %i', (step, count, next) => expect(nextStep(step, count)).toBe(next));
});

describe('connection requests', () => {
  itRequestsPaths(ticketingApi, [
    ['ticketingConnection', (api) => api.ticketingConnection(), `${D}/ticketing/connection`],
    ['testTicketingConnection', (api) => api.testTicketingConnection(), `${D}/ticketing/connection/test`],
    ['shareTicketingSteps', (api) => api.shareTicketingSteps('x', 'y'), `${D}/ticketing/connection/share-steps`],
  ]);
  itSendsRequests(ticketingApi, [
    [
      'saveTicketingConnection',
      (api) => api.saveTicketingConnection({ provider: '' }),
      { method: 'PUT', json: { provider: '' } },
    ],
    ['testTicketingConnection', (api) => api.testTicketingConnection(), { method: 'POST' }],
    [
      'shareTicketingSteps',
      (api) => api.shareTicketingSteps('jira', 'it@example.com'),
      { method: 'POST', json: { provider: 'jira', it_email: 'it@example.com' } },
    ],
  ]);
});
