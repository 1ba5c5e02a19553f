// The per-feature settings record the add-on screens share: one payload object per add-on id.
import { DASHBOARD_API as D, seg } from '../api/paths';

export interface AddonSettings<Payload = Record<string, unknown>> {
  addon_key: string;
  payload: Payload;
}

/** The keyed-fetch key (and path) of an add-on's record. */
export const addonKey = (id: string) => `${D}/addons/${seg(id)}`;

/** The record's payload; a missing or malformed one reads as empty. */
export function addonPayload(reply: unknown): Record<string, unknown> {
  const payload = (reply as { payload?: unknown } | null | undefined)?.payload;
  return payload !== null && typeof payload === 'object' && !Array.isArray(payload)
    ? (payload as Record<string, unknown>)
    : {};
}
