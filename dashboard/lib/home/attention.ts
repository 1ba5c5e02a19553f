// The home screen's "Needs your attention" cards: which are shown, their tone, and where each one leads.
import { telHref } from '../phone';
import { routePath } from '../routes';
import type { AnsweringMode } from '../workspace/snapshot';

export type AttentionKind = 'price_dispute' | 'generic' | 'high_value_lead' | 'emergency' | 'mode_not_live';
export type AttentionTone = 'warn' | 'brass' | 'crit' | 'info';

export interface AttentionItem {
  id: string;
  kind: string;
  headline: string;
  detail: string;
  cta_label: string;
  cta_tel: string;
  cta_href: string;
}

const TONES: Readonly<Record<string, AttentionTone>> = {
  price_dispute: 'warn',
  generic: 'warn',
  high_value_lead: 'brass',
  emergency: 'crit',
  mode_not_live: 'info',
};

export const attentionTone = (kind: string): AttentionTone => TONES[kind] ?? 'warn';

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');

export function readAttention(value: unknown): AttentionItem[] {
  if (!Array.isArray(value)) return [];
  return value.filter(isRecord).map((item, index) => ({
    id: typeof item.id === 'string' || typeof item.id === 'number' ? String(item.id) : `attention-${index}`,
    kind: text(item.kind),
    headline: text(item.headline),
    detail: text(item.detail),
    cta_label: text(item.cta_label),
    cta_tel: text(item.cta_tel),
    cta_href: text(item.cta_href),
  }));
}

/** The items shown: the "not live" hint goes once answering is live (all stay while the mode is unknown). */
export function visibleAttention(items: readonly AttentionItem[], mode: AnsweringMode | null): AttentionItem[] {
  return mode === 'live' ? items.filter((item) => item.kind !== 'mode_not_live') : [...items];
}

/** A path inside the application: one leading "/", not "//" or "/\" (those leave for another host). */
export function isInAppPath(href: string): boolean {
  return /^\/(?![/\\])/.test(href) && !/[\u0000-\u001f]/.test(href);
}

export type AttentionTarget = { kind: 'tel'; href: string } | { kind: 'route'; href: string };

/** Where a card leads: its phone link, else its in-app path, else the conversation it names. */
export function attentionTarget(item: AttentionItem): AttentionTarget {
  const tel = item.cta_tel.trim() ? telHref(item.cta_tel) : null;
  if (tel) return { kind: 'tel', href: tel };
  const href = item.cta_href.trim();
  if (href && isInAppPath(href)) return { kind: 'route', href };
  return { kind: 'route', href: `${routePath('conversation')}?id=${encodeURIComponent(item.id)}` };
}
