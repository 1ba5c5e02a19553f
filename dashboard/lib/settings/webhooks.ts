// The outgoing webhooks overview as the integrations screen shows it: the API key line, the subscriptions and the
// most recent deliveries. Every part of the reply may be missing or of the wrong kind; such parts read as empty.

export const WEBHOOKS_KEY = '/v1/dashboard/webhooks';

export interface WebhookSubscription {
  id: string;
  event: string;
  status: string;
  target_url: string;
}

export interface WebhookDelivery {
  id: string;
  event: string;
  status: string;
  response_code: number | null;
  last_error: string;
}

export interface WebhookOverview {
  guide: string;
  apiKey: { configured: boolean; keyPrefix: string };
  events: string[];
  subscriptions: WebhookSubscription[];
  deliveries: WebhookDelivery[];
}

/** How many deliveries the card lists, newest first. */
export const SHOWN_DELIVERIES = 8;

/** The event offered first when the service names none. */
export const DEFAULT_WEBHOOK_EVENT = 'lead.created';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const idText = (value: unknown): string =>
  typeof value === 'string' ? value : typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
const records = (value: unknown): Record<string, unknown>[] => (Array.isArray(value) ? value.filter(isRecord) : []);

export function readWebhookOverview(reply: unknown): WebhookOverview {
  const root = isRecord(reply) ? reply : {};
  const setup = isRecord(root.setup) ? root.setup : {};
  const key = isRecord(root.api_key) ? root.api_key : {};
  const events = Array.isArray(root.events)
    ? root.events.filter((event): event is string => typeof event === 'string' && event !== '')
    : [];
  return {
    guide: text(setup.guide),
    apiKey: { configured: key.configured === true, keyPrefix: text(key.key_prefix) },
    events,
    subscriptions: records(root.subscriptions).map((entry) => ({
      id: idText(entry.id),
      event: text(entry.event),
      status: text(entry.status),
      target_url: text(entry.target_url),
    })),
    deliveries: records(root.deliveries).map((entry) => ({
      id: idText(entry.id),
      event: text(entry.event),
      status: text(entry.status),
      response_code:
        typeof entry.response_code === 'number' && Number.isFinite(entry.response_code) ? entry.response_code : null,
      last_error: text(entry.last_error),
    })),
  };
}

/** The events the select offers: the service's list, or the default event when it names none. */
export function webhookEventChoices(overview: WebhookOverview): string[] {
  return overview.events.length > 0 ? overview.events : [DEFAULT_WEBHOOK_EVENT];
}

/** The deliveries shown: the first eight. */
export function shownDeliveries(deliveries: readonly WebhookDelivery[]): WebhookDelivery[] {
  return deliveries.slice(0, SHOWN_DELIVERIES);
}

/** "<event> · <status>", then " · HTTP <code>" and " · <error>" when present. */
export function deliveryLine(delivery: WebhookDelivery): string {
  let line = `${delivery.event} · ${delivery.status}`;
  if (delivery.response_code !== null) line += ` · HTTP ${delivery.response_code}`;
  if (delivery.last_error.trim()) line += ` · ${delivery.last_error.trim()}`;
  return line;
}

export function subscriptionLine(subscription: WebhookSubscription): string {
  return `${subscription.event} · ${subscription.status}`;
}

/** The key shown: the one issued during this visit, else the stored key's prefix, else that there is none. */
export function apiKeyText(issuedKey: string | undefined, apiKey: WebhookOverview['apiKey']): string {
  if (issuedKey) return issuedKey;
  if (apiKey.configured) return `${apiKey.keyPrefix}…`;
  return 'No key yet';
}

/** The full key a key call answered with; undefined when the reply carries none. */
export function issuedApiKey(reply: unknown): string | undefined {
  if (!isRecord(reply)) return undefined;
  const key = reply.api_key;
  return typeof key === 'string' && key !== '' ? key : undefined;
}
