// What the reports screen shows of a summary: figures read defensively (a missing or wrong-kind value counts as 0)
// and the texts built from them.
import { cents } from '../format';
import type { ReportSummary } from './types';

/** A finite number, else 0. */
export const figure = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

/** Cents as whole dollars with a "$" and thousands separators. */
export const dollars = (value: unknown): string => cents(figure(value));

const list = <T>(value: unknown): T[] => (Array.isArray(value) ? (value as T[]) : []);

const ESTIMATE =
  'Estimated from jobs booked, calls caught and reviews requested using average job values — not invoiced totals.';

export function reportKicker(summary: ReportSummary): string {
  const period = typeof summary.period_label === 'string' ? summary.period_label.trim() : '';
  return period ? `${period}. ${ESTIMATE}` : ESTIMATE;
}

export interface ObjectionBar {
  key: string;
  /** The conversion rate in percent, 0..100. */
  value: number;
  label: string;
}

export function objectionBars(summary: ReportSummary): ObjectionBar[] {
  return list<Record<string, unknown>>(summary.conversion_by_objection)
    .filter((row) => row !== null && typeof row === 'object')
    .map((row, index) => {
      const label = typeof row.label === 'string' && row.label ? row.label : String(row.objection ?? '');
      return {
        key: `${String(row.objection ?? '')}-${index}`,
        value: Math.max(0, Math.min(100, figure(row.conversion_rate) * 100)),
        label: `${label} · ${figure(row.booked)} booked of ${figure(row.conversations)}`,
      };
    });
}

/** The weekly recovered amounts in dollars, oldest first; shown as a trend only with more than one value. */
export function trendPoints(summary: ReportSummary): { label: string; dollars: number }[] {
  return list<unknown>(summary.sparkline_cents)
    .filter((value): value is number => typeof value === 'number' && Number.isFinite(value))
    .map((value, index) => ({ label: `Week ${index + 1}`, dollars: value / 100 }));
}

export const showsTrend = (summary: ReportSummary): boolean => trendPoints(summary).length > 1;

export interface Comparison {
  /** "<n>× return", or null when the multiple is not above 0. */
  badge: string | null;
  without: string;
  with: string;
  /** "+$<gain> this week", or null when the gain is not above 0. */
  gain: string | null;
  weekly: { label: string; without: number; with: number }[];
  sinceSignup: string;
}

export function comparison(summary: ReportSummary): Comparison {
  const block = summary.comparison ?? {};
  const roi = figure(block.roi_multiple);
  const gain = figure(block.gain_cents);
  const since = summary.since_signup ?? {};
  const kept = figure(since.recovered_cents) - figure(since.without_ruvo_cents);
  return {
    badge: roi > 0 ? `${roi}× return` : null,
    without: dollars(block.without_ruvo_cents),
    with: dollars(block.with_ruvo_cents),
    gain: gain > 0 ? `+${dollars(gain)} this week` : null,
    weekly: list<Record<string, unknown>>(block.weekly)
      .filter((row) => row !== null && typeof row === 'object')
      .map((row, index) => ({
        label: `W${index + 1}`,
        without: figure(row.without_ruvo_cents) / 100,
        with: figure(row.with_ruvo_cents) / 100,
      })),
    sinceSignup: `Since signup (${figure(since.days)} days) you've kept ${dollars(kept)} you would have lost without Ruvo.`,
  };
}
