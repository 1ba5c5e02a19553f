import { describe, expect, it } from 'vitest';
import {
  adapterOptionLabel,
  csvImportedText,
  EMPTY_CREDENTIALS,
  importedRows,
  omsWebhookUrl,
  parseMappings,
  secretsOnFile,
  utilityBody,
  utilityConnector,
  utilityFormFrom,
  utilityTestToast,
  type UtilityForm,
} from './utility-cis';

const form = (changes: Partial<UtilityForm> = {}): UtilityForm => ({
  adapter_kind: 'rest',
  enabled: true,
  base_url: ' https://billing.example/api ',
  auth_kind: 'api_key',
  mappings: '{}',
  credentials: { ...EMPTY_CREDENTIALS },
  ...changes,
});

describe('the connector as read', () => {
  it('shows the defaults for what is missing', () => {
    expect(utilityConnector({})).toEqual({
      adapter_kind: 'mock',
      enabled: false,
      base_url: '',
      auth_kind: 'api_key',
      field_mappings: {},
      adapters: [],
      last_sync_at: 'Never',
      last_error: 'None',
      has_credentials: false,
      has_webhook_secret: false,
    });
  });

  it('fills the form with the mappings indented by two blanks and empty credentials', () => {
    const connector = utilityConnector({ adapter_kind: 'rest', field_mappings: { a: { b: 1 } }, api_key: 'leak' });
    expect(utilityFormFrom(connector)).toEqual({
      adapter_kind: 'rest',
      enabled: false,
      base_url: '',
      auth_kind: 'api_key',
      mappings: '{\n  "a": {\n    "b": 1\n  }\n}',
      credentials: EMPTY_CREDENTIALS,
    });
  });

  it.each([
    [{ kind: 'rest', label: 'REST', verified: true, note: '' }, 'REST'],
    [{ kind: 'acme', label: 'Acme CIS', verified: false, note: '' }, 'Acme CIS (unverified skeleton)'],
  ])('the option of %j', (adapter, label) => {
    expect(adapterOptionLabel(adapter)).toBe(label);
  });
});

describe('the field mappings', () => {
  it.each([
    ['', { mappings: {} }],
    ['{"lookup_account": {"path": "/a"}}', { mappings: { lookup_account: { path: '/a' } } }],
    ['[1, 2]', { error: 'Field mappings must be a JSON object' }],
    ['null', { error: 'Field mappings must be a JSON object' }],
    ['7', { error: 'Field mappings must be a JSON object' }],
    ['"text"', { error: 'Field mappings must be a JSON object' }],
    ['{"a": 1', { error: 'Field mappings must be valid JSON' }],
  ])('%j', (typed, parsed) => {
    expect(parseMappings(typed)).toEqual(parsed);
  });
});

describe('the save body', () => {
  it('sends no credential left empty, and the mappings for REST', () => {
    expect(utilityBody(form({ mappings: '{"x": 1}' }), true)).toEqual({
      body: {
        adapter_kind: 'rest',
        enabled: true,
        base_url: 'https://billing.example/api',
        auth_kind: 'api_key',
        field_mappings: { x: 1 },
      },
    });
  });

  it('sends each typed credential, and forces an unverified adapter off', () => {
    const typed = { ...EMPTY_CREDENTIALS, username: 'u', password: 'p', webhook_secret: 'w' };
    expect(utilityBody(form({ adapter_kind: 'acme', credentials: typed, mappings: 'not json' }), false)).toEqual({
      body: {
        adapter_kind: 'acme',
        enabled: false,
        base_url: 'https://billing.example/api',
        auth_kind: 'api_key',
        username: 'u',
        password: 'p',
        webhook_secret: 'w',
      },
    });
  });

  it('refuses REST mappings that are no object', () => {
    expect(utilityBody(form({ mappings: '[]' }), true)).toEqual({ error: 'Field mappings must be a JSON object' });
  });
});

describe('texts', () => {
  it.each([
    ['c1', 'https://api.example/v1/webhooks/utility-oms/c1'],
    ['  c2 ', 'https://api.example/v1/webhooks/utility-oms/c2'],
    ['', 'https://api.example/v1/webhooks/utility-oms/your-shop-id'],
    [undefined, 'https://api.example/v1/webhooks/utility-oms/your-shop-id'],
  ])('the webhook address for %j', (id, url) => {
    expect(omsWebhookUrl('api.example', id)).toBe(url);
  });

  it.each([
    [{ has_credentials: true, has_webhook_secret: true }, 'API credentials stored · webhook secret stored'],
    [{ has_credentials: false, has_webhook_secret: false }, 'No API credentials'],
    [{ has_credentials: false, has_webhook_secret: true }, 'No API credentials · webhook secret stored'],
  ])('secrets on file %j', (connector, text) => {
    expect(secretsOnFile(connector)).toBe(text);
  });

  it.each([
    [1, '1 row stored.'],
    [0, '0 rows stored.'],
    [12, '12 rows stored.'],
  ])('%i rows', (rows, text) => {
    expect(csvImportedText(rows)).toBe(text);
  });

  it.each([
    [{ ok: true }, { kind: 'success', title: 'Connection test passed' }],
    [
      { ok: false, error: 'Timeout' },
      { kind: 'error', title: 'Connection test failed', description: 'Timeout' },
    ],
    [{ ok: false }, { kind: 'error', title: 'Connection test failed', description: 'The adapter did not respond.' }],
  ])('the test reply %j', (reply, toast) => {
    expect(utilityTestToast(reply)).toEqual(toast);
  });

  it.each([
    [{ rows: 3 }, 3],
    [{}, 0],
  ])('rows of %j', (reply, rows) => {
    expect(importedRows(reply)).toBe(rows);
  });
});
