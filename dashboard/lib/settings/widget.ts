// The chat widget's record as its settings screen edits it, the body it saves, and the install snippet.
import { geocodeBase } from '../forms/geocode';

export const WIDGET_KEY = '/v1/dashboard/widget/config';
export const DEFAULT_BRAND = '#6366F1';
export const DEFAULT_BRAND_TEXT = '#FFFFFF';
export const DEFAULT_DELAY_SECONDS = 45;
export const MAX_DELAY_SECONDS = 3600;
export const NO_SHOP_ID = 'YOUR_SHOP_ID';

export type WidgetPosition = 'bottom-right' | 'bottom-left';

export interface GreetingRow {
  prefix: string;
  text: string;
}

/** The form's values: texts as typed, the delay as a number field's text, greetings as rows. */
export interface WidgetForm {
  business_name: string;
  brand_color: string;
  brand_color_text: string;
  logo_url: string;
  position: WidgetPosition;
  greeting: string;
  proactive_message: string;
  proactive_delay_seconds: string;
  offline_message: string;
  page_greetings: GreetingRow[];
  collect_phone: boolean;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** "#" and exactly six hexadecimal digits, either case. */
export const isWidgetColor = (value: string) => /^#[0-9a-fA-F]{6}$/.test(value);

/** The form a loaded record fills; missing fields show their defaults, greetings in the record's key order. */
export function widgetForm(value: unknown): WidgetForm {
  const o = isObject(value) ? value : {};
  const delay = typeof o.proactive_delay_seconds === 'number' ? o.proactive_delay_seconds : DEFAULT_DELAY_SECONDS;
  return {
    business_name: text(o.business_name),
    brand_color: text(o.brand_color) || DEFAULT_BRAND,
    brand_color_text: text(o.brand_color_text) || DEFAULT_BRAND_TEXT,
    logo_url: text(o.logo_url),
    position: o.position === 'bottom-left' ? 'bottom-left' : 'bottom-right',
    greeting: text(o.greeting),
    proactive_message: text(o.proactive_message),
    proactive_delay_seconds: String(delay),
    offline_message: text(o.offline_message),
    page_greetings: isObject(o.page_greetings)
      ? Object.entries(o.page_greetings).map(([prefix, greeting]) => ({ prefix, text: text(greeting) }))
      : [],
    collect_phone: o.collect_phone === true,
  };
}

/** Rows with both a prefix and a text, trimmed; a later row replaces an earlier one of the same prefix. */
export function pageGreetings(rows: readonly GreetingRow[]): Record<string, string> {
  const greetings: Record<string, string> = {};
  for (const row of rows) {
    const prefix = row.prefix.trim();
    const greeting = row.text.trim();
    if (prefix !== '' && greeting !== '') greetings[prefix] = greeting;
  }
  return greetings;
}

const optionalText = (value: string) => (value.trim() === '' ? null : value.trim());

/** The delay as a whole number of seconds within 0..3600; the default when nothing usable is typed. */
export function delaySeconds(typed: string): number {
  const value = Number(typed);
  if (typed.trim() === '' || !Number.isFinite(value)) return DEFAULT_DELAY_SECONDS;
  return Math.min(MAX_DELAY_SECONDS, Math.max(0, Math.round(value)));
}

/** The PUT body: every field but the client id. */
export function widgetBody(form: WidgetForm) {
  return {
    business_name: optionalText(form.business_name),
    brand_color: form.brand_color.toUpperCase(),
    brand_color_text: form.brand_color_text.toUpperCase(),
    logo_url: optionalText(form.logo_url),
    position: form.position,
    greeting: optionalText(form.greeting),
    proactive_message: optionalText(form.proactive_message),
    proactive_delay_seconds: delaySeconds(form.proactive_delay_seconds),
    offline_message: optionalText(form.offline_message),
    page_greetings: pageGreetings(form.page_greetings),
    collect_phone: form.collect_phone,
  };
}

/** The workspace's id for the snippet: the signed-in user's, else the record's; null when neither is known. */
export function shopId(userClientId: unknown, recordClientId: unknown): string | null {
  const id = text(userClientId).trim() || text(recordClientId).trim();
  return id === '' ? null : id;
}

/**
 * The one-line install snippet. The script comes from the API service's absolute address; a build without one
 * (the offline default) names the public API host, so a copied snippet still works on a live site.
 */
export function widgetSnippet(apiBase: string, publicApiHost: string, id: string | null): string {
  const src = `${geocodeBase(apiBase, publicApiHost)}/v1/public/widget.js`;
  return `<script async src="${src}" data-client-id="${escapeAttribute(id ?? NO_SHOP_ID)}"></script>`;
}

/** An id placed inside the snippet's attribute can never close it or start markup of its own. */
const escapeAttribute = (value: string) =>
  value.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

export const EMAIL_SUBJECT = 'Please add Ruvo chat to our website';

/** The mail link for whoever updates the web site: no recipient, the subject and the body with the snippet. */
export function webPersonMailto(snippet: string): string {
  const body = [
    'Hi,',
    '',
    'Please add Ruvo chat to our website. Paste this in the footer or custom-code setting that appears on every page:',
    '',
    snippet,
    '',
    'Publish, then check the live site on a phone — a chat button should appear in the corner.',
    '',
    'Thanks.',
  ].join('\n');
  return `mailto:?subject=${encodeURIComponent(EMAIL_SUBJECT)}&body=${encodeURIComponent(body)}`;
}

/** What the preview draws: defaults for empty texts and invalid colours, the logo or the name's first letter. */
export function widgetPreview(form: WidgetForm) {
  const name = form.business_name.trim() || 'Your business';
  return {
    name,
    initial: name.charAt(0).toUpperCase(),
    logo: /^https?:\/\//i.test(form.logo_url.trim()) ? form.logo_url.trim() : null,
    brand: isWidgetColor(form.brand_color) ? form.brand_color : DEFAULT_BRAND,
    brandText: isWidgetColor(form.brand_color_text) ? form.brand_color_text : DEFAULT_BRAND_TEXT,
    greeting: form.greeting.trim() || 'Hi! How can we help you today?',
    nudge: form.proactive_message.trim() || 'Anything we can help with?',
    left: form.position === 'bottom-left',
  };
}
