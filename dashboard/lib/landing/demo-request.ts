// The niche pages' demo request: which variant the visitor sees, the request body, where it goes, and what a
// failed send tells the visitor. Sent straight to its own address (no API client, no token).
import type { NicheCopy } from './niche-copy';

export type Variant = 'a' | 'b';

export interface DemoFields {
  businessName: string;
  email: string;
  city: string;
}

export const UTM_KEYS = ['utm_source', 'utm_medium', 'utm_campaign', 'utm_content', 'utm_term'] as const;
const UTM_MAX = 128;
/** Where the request goes when the build names no address: a local development server. */
export const DEVELOPMENT_REQUEST_ADDRESS = 'http://localhost:8000/v1/marketing/leads/demo-request';

export const MISSING_FIELDS = 'All three fields are required.';
export const DEMO_SENT = 'Demo sent. Check your inbox.';

/** Variant b when the query asks for it and the page has its paragraph. */
export function nicheVariant(query: URLSearchParams, copy: Pick<NicheCopy, 'painB'>): Variant {
  return query.get('v') === 'b' && copy.painB ? 'b' : 'a';
}

export const firstParagraph = (copy: Pick<NicheCopy, 'pain' | 'painB'>, variant: Variant) =>
  variant === 'b' && copy.painB ? copy.painB : copy.pain;

export const fieldsComplete = (fields: DemoFields) =>
  fields.businessName.trim() !== '' && fields.email.trim() !== '' && fields.city.trim() !== '';

export type DemoRequest = Record<string, string>;

export function demoRequestBody(
  copy: Pick<NicheCopy, 'slug' | 'niche'>,
  fields: DemoFields,
  variant: Variant,
  query: URLSearchParams,
  now: number,
): DemoRequest {
  const businessName = fields.businessName.trim();
  const body: DemoRequest = {
    lead_id: `${copy.slug}-${now}`,
    recipient_email: fields.email.trim(),
    first_name: businessName.split(/\s+/)[0] || 'there',
    business_name: businessName,
    niche: copy.niche.toLowerCase(),
    city: fields.city.trim(),
    ab: variant,
  };
  for (const key of UTM_KEYS) {
    const value = query.get(key)?.trim().slice(0, UTM_MAX);
    if (value) body[key] = value;
  }
  return body;
}

/** The address of the request: the build's own setting without a trailing "/", else the development server. */
export function demoRequestAddress(setting: string): string {
  const address = setting.trim().replace(/\/+$/, '');
  return address || DEVELOPMENT_REQUEST_ADDRESS;
}

export type DemoOutcome = { ok: true } | { ok: false; reason?: string };

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** Why a reply is no accepted demo; undefined when it is one. */
export function demoFailureReason(status: number, ok: boolean, reply: unknown): string | undefined {
  if (!ok) {
    if (status === 503) return 'the demo email is not available from this server';
    if (status === 429) return 'too many requests. Wait a bit and try again';
    return `server returned ${status}`;
  }
  const accepted =
    isRecord(reply) && ((reply.message_id !== undefined && reply.message_id !== null) || reply.ok === true);
  return accepted ? undefined : 'the demo email was not accepted';
}

export const demoFailureText = (reason?: string) =>
  reason
    ? `Couldn't send the demo (${reason}). Try again in a moment.`
    : "Couldn't send the demo. Try again in a moment.";

/** Sends the request; a transport failure or a reply that cannot be read is a failure without a reason. */
export async function sendDemoRequest(fetcher: typeof fetch, address: string, body: DemoRequest): Promise<DemoOutcome> {
  let response: Response;
  try {
    response = await fetcher(address, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
  } catch {
    return { ok: false };
  }
  let reply: unknown = null;
  if (response.ok) {
    try {
      reply = await response.json();
    } catch {
      reply = null;
    }
  }
  const reason = demoFailureReason(response.status, response.ok, reply);
  return reason === undefined ? { ok: true } : { ok: false, reason };
}
