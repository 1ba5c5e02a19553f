// The utility billing connector as its settings screen edits it: the record read, the form, and the save body.
export const UTILITY_KEY = '/v1/dashboard/utility-cis';
export const NO_SHOP_SEGMENT = 'your-shop-id';

export type UtilityAuthKind = 'api_key' | 'basic' | 'oauth2_client_credentials';
export const UTILITY_AUTH_KINDS: readonly [UtilityAuthKind, string][] = [
  ['api_key', 'API key header'],
  ['basic', 'HTTP basic'],
  ['oauth2_client_credentials', 'OAuth2 client credentials'],
];

export const CREDENTIAL_KEYS = [
  'api_key',
  'username',
  'password',
  'oauth_client_id',
  'client_secret',
  'webhook_secret',
] as const;
export type CredentialKey = (typeof CREDENTIAL_KEYS)[number];
export type Credentials = Record<CredentialKey, string>;
export const EMPTY_CREDENTIALS = Object.fromEntries(CREDENTIAL_KEYS.map((key) => [key, ''])) as Credentials;

export interface UtilityAdapter {
  kind: string;
  label: string;
  verified: boolean;
  note: string;
}

export interface UtilityConnector {
  adapter_kind: string;
  enabled: boolean;
  base_url: string;
  auth_kind: UtilityAuthKind;
  field_mappings: Record<string, unknown>;
  adapters: UtilityAdapter[];
  last_sync_at: string;
  last_error: string;
  has_credentials: boolean;
  has_webhook_secret: boolean;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function utilityConnector(value: unknown): UtilityConnector {
  const o = isObject(value) ? value : {};
  const auth = UTILITY_AUTH_KINDS.some(([kind]) => kind === o.auth_kind) ? (o.auth_kind as UtilityAuthKind) : 'api_key';
  return {
    adapter_kind: text(o.adapter_kind) || 'mock',
    enabled: o.enabled === true,
    base_url: text(o.base_url),
    auth_kind: auth,
    field_mappings: isObject(o.field_mappings) ? o.field_mappings : {},
    adapters: (Array.isArray(o.adapters) ? o.adapters.filter(isObject) : []).map((a) => ({
      kind: text(a.kind),
      label: text(a.label) || text(a.kind),
      verified: a.verified === true,
      note: text(a.note),
    })),
    last_sync_at: text(o.last_sync_at) || 'Never',
    last_error: text(o.last_error) || 'None',
    has_credentials: o.has_credentials === true,
    has_webhook_secret: o.has_webhook_secret === true,
  };
}

export const adapterOptionLabel = (adapter: UtilityAdapter) =>
  adapter.verified ? adapter.label : `${adapter.label} (unverified skeleton)`;

export const ADAPTER_HINT =
  'Mock is for demos. REST and CSV are for real middleware or exports. Vendor names below are skeletons — not certified.';

/** An adapter the service does not list as verified cannot be enabled. */
export function adapterVerified(connector: Pick<UtilityConnector, 'adapters'>, kind: string): boolean {
  return connector.adapters.find((adapter) => adapter.kind === kind)?.verified === true;
}

/** What the owner edits; the credentials start empty and are sent only when typed. */
export interface UtilityForm {
  adapter_kind: string;
  enabled: boolean;
  base_url: string;
  auth_kind: UtilityAuthKind;
  mappings: string;
  credentials: Credentials;
}

export const utilityFormFrom = (connector: UtilityConnector): UtilityForm => ({
  adapter_kind: connector.adapter_kind,
  enabled: connector.enabled,
  base_url: connector.base_url,
  auth_kind: connector.auth_kind,
  mappings: JSON.stringify(connector.field_mappings, null, 2),
  credentials: { ...EMPTY_CREDENTIALS },
});

export const MAPPINGS_NOT_JSON = 'Field mappings must be valid JSON';
export const MAPPINGS_NOT_OBJECT = 'Field mappings must be a JSON object';

/** The mappings typed, as the object saved; an empty text is `{}`. Fails with the text the owner is shown. */
export function parseMappings(typed: string): { mappings: Record<string, unknown> } | { error: string } {
  const source = typed.trim() === '' ? '{}' : typed;
  let parsed: unknown;
  try {
    parsed = JSON.parse(source);
  } catch {
    return { error: MAPPINGS_NOT_JSON };
  }
  return isObject(parsed) ? { mappings: parsed } : { error: MAPPINGS_NOT_OBJECT };
}

/** The PUT body, or the error that stops the save. */
export function utilityBody(
  form: UtilityForm,
  verified: boolean,
): { body: Record<string, unknown> } | { error: string } {
  const body: Record<string, unknown> = {
    adapter_kind: form.adapter_kind,
    enabled: verified && form.enabled,
    base_url: form.base_url.trim(),
    auth_kind: form.auth_kind,
  };
  if (form.adapter_kind === 'rest') {
    const parsed = parseMappings(form.mappings);
    if ('error' in parsed) return parsed;
    body.field_mappings = parsed.mappings;
  }
  for (const key of CREDENTIAL_KEYS) {
    if (form.credentials[key] !== '') body[key] = form.credentials[key];
  }
  return { body };
}

/** Where the outage system posts its signed events. */
export function omsWebhookUrl(publicApiHost: string, clientId: unknown): string {
  const id = text(clientId).trim();
  return `https://${publicApiHost}/v1/webhooks/utility-oms/${id === '' ? NO_SHOP_SEGMENT : encodeURIComponent(id)}`;
}

export function secretsOnFile(connector: Pick<UtilityConnector, 'has_credentials' | 'has_webhook_secret'>): string {
  const api = connector.has_credentials ? 'API credentials stored' : 'No API credentials';
  return connector.has_webhook_secret ? `${api} · webhook secret stored` : api;
}

export const csvImportedText = (rows: number) => `${rows} ${rows === 1 ? 'row' : 'rows'} stored.`;

export function utilityTestToast(reply: unknown) {
  const o = isObject(reply) ? reply : {};
  if (o.ok === true) return { kind: 'success', title: 'Connection test passed' } as const;
  return {
    kind: 'error',
    title: 'Connection test failed',
    description: text(o.error) || 'The adapter did not respond.',
  } as const;
}

export const importedRows = (reply: unknown) => {
  const rows = isObject(reply) ? reply.rows : undefined;
  return typeof rows === 'number' && Number.isFinite(rows) ? rows : 0;
};
