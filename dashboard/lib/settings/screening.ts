// The call-screening overview as the screen shows it, and the toast of a screening check.
import type { ToastInput } from '../toasts';

export const SCREENING_KEY = '/v1/dashboard/screening';

export type ScreeningMode = 'off' | 'flag' | 'screen';

export const SCREENING_MODES: readonly { value: ScreeningMode; label: string }[] = [
  { value: 'off', label: 'Off' },
  { value: 'flag', label: 'Flag only' },
  { value: 'screen', label: 'Screen' },
];

export interface ScreenedCall {
  id: string;
  phone: string;
  reason: string;
  action: string;
}
export interface AllowedNumber {
  id: string;
  phone: string;
}
export interface BlockedNumber {
  id: string;
  phone: string;
  reason: string;
}

export interface ScreeningOverview {
  screening_mode: ScreeningMode;
  lookup_screening_enabled: boolean;
  screened: ScreenedCall[];
  allowed: AllowedNumber[];
  blocked: BlockedNumber[];
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : typeof value === 'number' ? String(value) : '');

function entries(value: unknown): Record<string, unknown>[] {
  return Array.isArray(value) ? value.filter(isObject) : [];
}

/** Missing lists count as empty, a missing mode as `screen`, a missing Lookup flag as off; the order is the server's. */
export function screeningOverview(value: unknown): ScreeningOverview {
  const o = isObject(value) ? value : {};
  const mode = SCREENING_MODES.some((item) => item.value === o.screening_mode)
    ? (o.screening_mode as ScreeningMode)
    : 'screen';
  return {
    screening_mode: mode,
    lookup_screening_enabled: o.lookup_screening_enabled === true,
    screened: entries(o.screened).map((e) => ({
      id: text(e.id),
      phone: text(e.phone),
      reason: text(e.reason),
      action: text(e.action),
    })),
    allowed: entries(o.allowed).map((e) => ({ id: text(e.id), phone: text(e.phone) })),
    blocked: entries(o.blocked).map((e) => ({ id: text(e.id), phone: text(e.phone), reason: text(e.reason) })),
  };
}

/** The toast of a check: a blocked reply is an info toast "Would block", any other says what would happen. */
export function screeningCheckToast(reply: unknown): ToastInput {
  const r = isObject(reply) ? reply : {};
  const reason = text(r.reason);
  if (r.blocked === true) return { kind: 'info', title: `Would block (${reason})` };
  const action = text(r.action).trim() || 'allow';
  return { kind: 'success', title: `Would ${action} (${reason})` };
}
