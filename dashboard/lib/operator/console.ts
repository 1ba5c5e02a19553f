// The operator console's rules: what a cycle's digest counts, how its artefacts read, and the research targets.
import type { ResearchTarget } from './api';

type Json = Record<string, unknown>;
const isObject = (value: unknown): value is Json =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown) => (typeof value === 'string' ? value : '');
const list = (value: unknown, key: string): Json[] =>
  isObject(value) && Array.isArray(value[key]) ? (value[key] as unknown[]).filter(isObject) : [];

export interface OperatorCycle {
  generated_at: string;
  headline: string;
  sms_body: string;
  stats: DigestStats;
  reports: { agent: string; generated_at: string; summary: string }[];
}

export interface DigestStats {
  leads_qualified: number;
  top_leads: number;
  outreach_steps: number;
  sales_deals: number;
  content_scheduled: number;
  mrr_cents: number;
  client_success_at_risk: number;
  qa_drift_signal: string;
}

const COUNTS = [
  'leads_qualified',
  'top_leads',
  'outreach_steps',
  'sales_deals',
  'content_scheduled',
  'mrr_cents',
  'client_success_at_risk',
] as const;

/** A statistic: a number, or a text holding one; anything else is 0. */
function countOf(value: unknown): number {
  if (typeof value === 'number') return Number.isFinite(value) ? value : 0;
  if (typeof value === 'string' && value.trim() !== '') {
    const parsed = Number(value);
    return Number.isFinite(parsed) ? parsed : 0;
  }
  return 0;
}

export function digestStats(stats: unknown): DigestStats {
  const given = isObject(stats) ? stats : {};
  const counts = Object.fromEntries(COUNTS.map((key) => [key, countOf(given[key])])) as Record<
    (typeof COUNTS)[number],
    number
  >;
  return { ...counts, qa_drift_signal: text(given.qa_drift_signal) || 'unknown' };
}

/** The status reply's last cycle; null when none has run (or the reply holds none). */
export function readCycle(status: unknown): OperatorCycle | null {
  const cycle = isObject(status) ? status.last_cycle : null;
  if (!isObject(cycle)) return null;
  const digest = isObject(cycle.digest) ? cycle.digest : {};
  return {
    generated_at: text(cycle.generated_at),
    headline: text(digest.headline),
    sms_body: text(digest.sms_body),
    stats: digestStats(digest.stats),
    reports: list(cycle, 'reports').map((report) => ({
      agent: text(report.agent),
      generated_at: text(report.generated_at),
      summary: text(report.summary),
    })),
  };
}

/** An agent's name for people: underscores as blanks, the first letter capitalised. */
export function agentName(agent: string): string {
  const spaced = agent.replaceAll('_', ' ');
  return spaced.charAt(0).toUpperCase() + spaced.slice(1);
}

/** Whole dollars of a cent amount, grouped in the user's locale. */
export const dollars = (cents: unknown, locale?: string) =>
  `$${Math.trunc(countOf(cents) / 100).toLocaleString(locale)}`;

export type ScoreTone = 'green' | 'amber' | 'red';

export const scoreTone = (score: number): ScoreTone => (score >= 80 ? 'green' : score >= 60 ? 'amber' : 'red');

/** The notice over the leads when their rows are made up for want of a research backend; null when they are not. */
export function sampleDataNotice(stubbed: readonly string[] | null): string | null {
  if (!stubbed) return null;
  const maps = stubbed.includes('maps');
  const skyvern = stubbed.includes('skyvern');
  if (!maps && !skyvern) return null;
  return [
    'These rows are generated sample data, not real prospects',
    maps ? ' — no maps backend is configured, so business names are invented' : '',
    skyvern ? ' — contact names are derived from the business name, not researched' : '',
    '.',
  ].join('');
}

/** The snapshot's stubbed backends as texts; null (unknown) when the snapshot holds no list. */
export function stubbedBackends(snapshot: unknown): string[] | null {
  if (!isObject(snapshot) || !Array.isArray(snapshot.stubbed_backends)) return null;
  return snapshot.stubbed_backends.map((name) => String(name));
}

export const DEFAULT_TARGETS: readonly ResearchTarget[] = [
  { niche: 'plumbing', city: 'Denver' },
  { niche: 'hvac', city: 'Denver' },
];

/** The targets a run sends: trimmed, and only those with both a niche and a city. */
export const runTargets = (rows: readonly ResearchTarget[]): ResearchTarget[] =>
  rows
    .map((row) => ({ niche: row.niche.trim(), city: row.city.trim() }))
    .filter((row) => row.niche !== '' && row.city !== '');

/** The rows without the one at `index`; removing the last row brings the two default targets back. */
export function removeTarget(rows: readonly ResearchTarget[], index: number): ResearchTarget[] {
  const left = rows.filter((_, at) => at !== index);
  return left.length > 0 ? left : DEFAULT_TARGETS.map((row) => ({ ...row }));
}

export interface ConsoleData {
  leads: Json[];
  steps: Json[];
  posts: Json[];
  plan: Json[];
  items: Json[];
}

export const EMPTY_CONSOLE: ConsoleData = { leads: [], steps: [], posts: [], plan: [], items: [] };

/** The four artefact replies as the tabs read them. */
export function consoleData(leads: unknown, outreach: unknown, content: unknown, sales: unknown): ConsoleData {
  return {
    leads: list(leads, 'leads'),
    steps: list(outreach, 'steps'),
    posts: list(content, 'posts'),
    plan: list(content, 'plan'),
    items: list(sales, 'items'),
  };
}

export { countOf as statNumber, text as fieldText };
