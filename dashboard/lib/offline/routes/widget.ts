// The chat widget's look and words, kept in the document under `widget` over the defaults.

import { DASHBOARD_API as D } from '../../api/paths';
import type { BackendArea, BackendContext } from '../context';
import { asObject, clamp, isFiniteNumber, isPlainObject, trimmedText, type JsonObject } from '../json';
import type { LocalRequest } from '../request';
import { route } from '../routing';
import { widgetDefaults } from '../seed';

export const BAD_LOGO_URL = 'Logo URL must be an http or https address.';
export const BAD_COLOR = 'Colors must be hex values like #6366F1.';

const POSITIONS = ['bottom-right', 'bottom-left'];
const RESETTABLE_TEXTS = ['greeting', 'proactive_message', 'offline_message'] as const;
const HEX_COLOR = /^#(?:[0-9A-F]{3}|[0-9A-F]{6})$/;
const MAX_DELAY_SECONDS = 3600;

function storedWidget(context: BackendContext): JsonObject {
  return { ...widgetDefaults(), ...asObject(context.documents.loadDocument().widget) };
}

export function widgetConfig(context: BackendContext) {
  const doc = context.documents.loadDocument();
  const widget = storedWidget(context);
  return {
    client_id: doc.client_id,
    business_name:
      trimmedText(widget.business_name_override) ??
      trimmedText(asObject(doc.settings).business_name) ??
      'Your business',
    brand_color: widget.brand_color,
    brand_color_text: widget.brand_color_text,
    logo_url: widget.logo_url,
    position: widget.position,
    greeting: widget.greeting,
    proactive_message: widget.proactive_message,
    proactive_delay_seconds: widget.proactive_delay_seconds,
    offline_message: widget.offline_message,
    page_greetings: { ...asObject(widget.page_greetings) },
    collect_phone: widget.collect_phone,
  };
}

/**
 * The logo is loaded by customers' browsers on the business's own site, so only a web address is taken: a
 * `javascript:` or `data:` address would run or smuggle content there.
 */
function logoUrl(context: BackendContext, value: string): string | null {
  const trimmed = value.trim();
  if (trimmed === '') return null;
  let protocol = '';
  try {
    protocol = new URL(trimmed).protocol;
  } catch {
    // not an address at all
  }
  if (protocol !== 'http:' && protocol !== 'https:') context.refuse(BAD_LOGO_URL);
  return trimmed;
}

function color(context: BackendContext, value: string): string {
  const upper = value.trim().toUpperCase();
  if (!HEX_COLOR.test(upper)) context.refuse(BAD_COLOR);
  return upper;
}

/** Checks every given field first, so a refused save changes nothing. */
export function saveWidgetConfig(context: BackendContext, request: LocalRequest) {
  const body = asObject(request.body);
  const defaults = widgetDefaults();
  const changes: JsonObject = {};
  if (typeof body.business_name === 'string') changes.business_name_override = trimmedText(body.business_name);
  else if (body.business_name === null) changes.business_name_override = null;
  for (const key of ['brand_color', 'brand_color_text'] as const) {
    if (typeof body[key] === 'string') changes[key] = color(context, body[key] as string);
  }
  if (typeof body.logo_url === 'string') changes.logo_url = logoUrl(context, body.logo_url);
  else if (body.logo_url === null) changes.logo_url = null;
  if (typeof body.position === 'string' && POSITIONS.includes(body.position)) changes.position = body.position;
  for (const key of RESETTABLE_TEXTS) {
    if (typeof body[key] === 'string') changes[key] = body[key];
    else if (body[key] === null) changes[key] = defaults[key];
  }
  if (isFiniteNumber(body.proactive_delay_seconds)) {
    changes.proactive_delay_seconds = clamp(Math.round(body.proactive_delay_seconds), 0, MAX_DELAY_SECONDS);
  }
  if (isPlainObject(body.page_greetings)) {
    changes.page_greetings = Object.fromEntries(
      Object.entries(body.page_greetings).filter(([, greeting]) => typeof greeting === 'string'),
    );
  }
  if (typeof body.collect_phone === 'boolean') changes.collect_phone = body.collect_phone;
  context.documents.patchDocument('widget', { ...storedWidget(context), ...changes });
  return widgetConfig(context);
}

export const widgetRoutes: BackendArea = {
  people: [route('GET', `${D}/widget/config`, widgetConfig), route('PUT', `${D}/widget/config`, saveWidgetConfig)],
};
