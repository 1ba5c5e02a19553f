// The reviews the owner manages on the widget: the widget's own reviews plus the inbox reviews not yet on it, in
// one ordered list, and the part of that list the widget actually shows.
import type { ReviewWidgetSettings } from '../types';

/** One card of the list: `onWidget` tells a widget review from an inbox review not added yet. */
export interface WidgetCard {
  id: string;
  reviewer_name: string;
  rating: number;
  text: string;
  created_at: string;
  source: string;
  visible: boolean;
  sort_order: number;
  onWidget: boolean;
}

/** Inbox reviews come after the widget's own unless the owner moves them. */
const INBOX_ORDER_BASE = 100;

const text = (value: unknown) => (typeof value === 'string' ? value : '');

/** A star count held to 1..5; anything that is not a number counts as 1. */
export function starCount(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.min(5, Math.max(1, Math.round(value))) : 1;
}

function reviewList(reply: unknown): Record<string, unknown>[] {
  const list = reply && typeof reply === 'object' ? (reply as { reviews?: unknown }).reviews : undefined;
  return Array.isArray(list)
    ? list.filter(
        (entry): entry is Record<string, unknown> =>
          !!entry && typeof entry === 'object' && typeof (entry as { id?: unknown }).id === 'string',
      )
    : [];
}

function card(entry: Record<string, unknown>, position: number, onWidget: boolean, visible: boolean): WidgetCard {
  const order = entry.sort_order;
  return {
    id: entry.id as string,
    reviewer_name: text(entry.reviewer_name),
    rating: starCount(entry.rating),
    text: text(entry.text),
    created_at: text(entry.created_at),
    source: text(entry.source),
    visible,
    sort_order: typeof order === 'number' && Number.isFinite(order) ? order : position,
    onWidget,
  };
}

/** Cards ordered by `sort_order`, ties newest first. */
export function sortCards(cards: readonly WidgetCard[]): WidgetCard[] {
  return [...cards].sort((a, b) => {
    if (a.sort_order !== b.sort_order) return a.sort_order - b.sort_order;
    return a.created_at < b.created_at ? 1 : a.created_at > b.created_at ? -1 : 0;
  });
}

/**
 * The list from the widget read (`{reviews}`) and the inbox read (`{reviews}`; either may be missing). An inbox
 * review already on the widget shows once, as the widget's copy.
 */
export function widgetCards(widgetReply: unknown, inboxReply: unknown): WidgetCard[] {
  const own = reviewList(widgetReply).map((entry, index) => card(entry, index, true, entry.visible !== false));
  const ids = new Set(own.map((entry) => entry.id));
  const inbox = reviewList(inboxReply)
    .map((entry, index) => ({ entry, index }))
    .filter(({ entry }) => !ids.has(entry.id as string))
    .map(({ entry, index }) => card({ ...entry, sort_order: INBOX_ORDER_BASE + index }, index, false, false));
  return sortCards([...own, ...inbox]);
}

/** What the widget shows: visible cards at or above the star filter, in list order, at most `max_reviews`. */
export function shownCards(cards: readonly WidgetCard[], settings: ReviewWidgetSettings): WidgetCard[] {
  return sortCards(cards)
    .filter((entry) => entry.visible && entry.rating >= settings.min_rating)
    .slice(0, settings.max_reviews);
}

export interface WidgetAggregate {
  count: number;
  /** Rounded to two decimals; 0 when nothing is shown. */
  average: number;
}

export function widgetAggregate(shown: readonly WidgetCard[]): WidgetAggregate {
  if (shown.length === 0) return { count: 0, average: 0 };
  const sum = shown.reduce((total, entry) => total + entry.rating, 0);
  return { count: shown.length, average: Math.round((sum / shown.length) * 100) / 100 };
}

/** "4.5 · 2 reviews", or "— · 0 reviews" when nothing is shown. */
export function aggregateLine({ count, average }: WidgetAggregate): string {
  return `${count === 0 ? '—' : average.toFixed(1)} · ${count} ${count === 1 ? 'review' : 'reviews'}`;
}

/**
 * Every card's id after moving one card a place up (-1) or down (+1). At either end the order stays, and the
 * whole list is still sent so the stored order is renumbered from it.
 */
export function movedCardIds(cards: readonly WidgetCard[], id: string, step: -1 | 1): string[] {
  const ids = sortCards(cards).map((entry) => entry.id);
  const from = ids.indexOf(id);
  const to = from + step;
  if (from < 0 || to < 0 || to >= ids.length) return ids;
  [ids[from], ids[to]] = [ids[to]!, ids[from]!];
  return ids;
}

/** What the widget's switch does for a card: change the widget's copy, add an inbox review, or nothing. */
export type VisibilityChange =
  | { kind: 'patch'; id: string; visible: boolean }
  | { kind: 'add'; body: { reviewer_name: string; rating: number; text: string } }
  | { kind: 'none' };

export function visibilityChange(entry: WidgetCard): VisibilityChange {
  if (entry.onWidget) return { kind: 'patch', id: entry.id, visible: !entry.visible };
  if (entry.visible) return { kind: 'none' };
  return { kind: 'add', body: { reviewer_name: entry.reviewer_name, rating: entry.rating, text: entry.text } };
}

const SOURCE_LABELS: Readonly<Record<string, string>> = {
  google: 'Google',
  google_business: 'Google',
  yelp: 'Yelp',
  curated: 'Your site',
  manual: 'Your site',
};

export function sourceLabel(source: unknown): string {
  const key = typeof source === 'string' ? source.trim().toLowerCase() : '';
  return Object.hasOwn(SOURCE_LABELS, key) ? SOURCE_LABELS[key]! : 'Review';
}

/** The first letters of the first two words, upper-cased; "?" for an empty name. */
export function initials(name: unknown): string {
  const words = (typeof name === 'string' ? name : '').trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return '?';
  return words
    .slice(0, 2)
    .map((word) => Array.from(word)[0]!.toUpperCase())
    .join('');
}

/** The inbox read: its reviews and whether Google is connected. A failed read counts as not connected. */
export function inboxConnected(reply: unknown): boolean {
  return !!reply && typeof reply === 'object' && (reply as { google_connected?: unknown }).google_connected === true;
}
