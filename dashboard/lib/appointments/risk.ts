// No-show risk as every view shows it: one badge rule, and a separate, higher line for the warn tone.
import type { Appointment } from './types';

/** From here a booking carries a badge, counts as "May not show" and passes the "At risk of no-show" filter. */
export const AT_RISK = 0.4;
/** From here the badge says the customer is likely not to come. */
export const LIKELY_NO_SHOW = 0.7;
/** From here calendar cells and list rows take the warn tone, and the list chip says "May not show". */
export const WARN_TONE = 0.5;

export type RiskTone = 'amber' | 'red';

export interface RiskBadgeView {
  label: 'May not show' | 'Likely to no-show';
  tone: RiskTone;
  /** "May not show · 45%". */
  text: string;
  /** "May not show — tap to see why". */
  accessibleName: string;
}

export const riskOf = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export const isAtRisk = (risk: unknown) => riskOf(risk) >= AT_RISK;
export const isWarnTone = (risk: unknown) => riskOf(risk) >= WARN_TONE;

/** The badge for a risk; null below the first line. */
export function riskBadge(value: unknown): RiskBadgeView | null {
  const risk = riskOf(value);
  if (risk < AT_RISK) return null;
  const label = risk >= LIKELY_NO_SHOW ? 'Likely to no-show' : 'May not show';
  return {
    label,
    tone: label === 'May not show' ? 'amber' : 'red',
    text: `${label} · ${Math.round(risk * 100)}%`,
    accessibleName: `${label} — tap to see why`,
  };
}

const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === 'string' && entry !== '') : [];

/** Why a booking was flagged: its reasons, or in a list row flagged by prevention, the actions prevention took. */
export function riskReasons(
  appointment: Pick<Appointment, 'no_show_reasons' | 'no_show_prevention_status' | 'no_show_prevention_actions'>,
  inListRow = false,
): string[] {
  const actions = texts(appointment.no_show_prevention_actions);
  if (inListRow && appointment.no_show_prevention_status === 'flagged' && actions.length > 0) return actions;
  return texts(appointment.no_show_reasons);
}

export const NO_REASONS = 'No specific reasons were supplied.';
export const RISK_FOOTNOTE =
  'Suggested next steps: call to confirm, require a booking deposit, or offer the slot to the waitlist if you keep one. Extra confirm/reschedule drafts live under Approvals when prevention is on.';
