// How the Insights screen presents competitors and briefs: names, addresses, ratings and the moves worth making.
import type { BriefAction, Competitor, CompetitorBrief, CompetitorNote } from './types';

const objects = <T>(value: unknown): T[] =>
  Array.isArray(value) ? value.filter((item): item is T => item !== null && typeof item === 'object') : [];
const texts = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];

export const competitorsOf = (reply: unknown): Competitor[] =>
  objects<Competitor>((reply as { competitors?: unknown } | null | undefined)?.competitors).filter(
    (item) => typeof item.id === 'string',
  );

export const briefsOf = (reply: unknown): CompetitorBrief[] =>
  objects<CompetitorBrief>((reply as { briefs?: unknown } | null | undefined)?.briefs).filter(
    (item) => typeof item.id === 'string',
  );

/** An action is shown only with both a title and a reason. */
export const shownActions = (actions: unknown): BriefAction[] =>
  objects<BriefAction>(actions).filter(
    (action) =>
      typeof action.title === 'string' && action.title !== '' && typeof action.why === 'string' && action.why !== '',
  );

export const notesOf = (brief: CompetitorBrief): CompetitorNote[] => objects<CompetitorNote>(brief.competitor_notes);

/** The brief's own top three, else the first three shown actions of its notes in order. */
export function topMoves(brief: CompetitorBrief): BriefAction[] {
  const own = shownActions(brief.top_moves);
  if (own.length > 0) return own.slice(0, 3);
  return notesOf(brief)
    .flatMap((note) => shownActions(note.actions))
    .slice(0, 3);
}

/** "4.6 · 212 reviews", "4.6 stars", or null without a rating. */
export function ratingText(note: CompetitorNote): string | null {
  if (typeof note.rating !== 'number' || !Number.isFinite(note.rating)) return null;
  const rating = note.rating.toFixed(1);
  return typeof note.review_count === 'number' && Number.isFinite(note.review_count)
    ? `${rating} · ${note.review_count} reviews`
    : `${rating} stars`;
}

export const changesOf = (note: CompetitorNote): string[] => texts(note.changes);

export function uncheckedLine(note: CompetitorNote): string | null {
  const names = texts(note.unchecked);
  return names.length > 0 ? `Couldn't check: ${names.join(', ')}` : null;
}

/** The address without its scheme and without a trailing "/". */
export const siteLabel = (website: unknown): string =>
  typeof website === 'string'
    ? website
        .trim()
        .replace(/^https?:\/\//i, '')
        .replace(/\/$/, '')
    : '';

/** An http(s) address to open in a new window, or null for anything else. */
export function siteHref(website: unknown): string | null {
  if (typeof website !== 'string') return null;
  try {
    const url = new URL(website.trim());
    return url.protocol === 'http:' || url.protocol === 'https:' ? url.href : null;
  } catch {
    return null;
  }
}

/** The site's icon at its origin, or null when the address is not an http(s) one. */
export function faviconUrl(website: unknown): string | null {
  const href = siteHref(website);
  return href ? `${new URL(href).origin}/favicon.ico` : null;
}

/** The first letters of the first two words, upper case; "?" for no name. */
export function initials(name: unknown): string {
  const words = typeof name === 'string' ? name.trim().split(/\s+/).filter(Boolean) : [];
  if (words.length === 0) return '?';
  return words
    .slice(0, 2)
    .map((word) => [...word][0].toUpperCase())
    .join('');
}

export function competitorBody(name: string, website: string, placeId: string) {
  return { name: name.trim(), website: website.trim(), place_id: placeId.trim() || null };
}

export type BriefEmpty = 'watch-off' | 'no-competitors' | 'no-briefs';

export const briefEmptyState = (watchOn: boolean, competitorCount: number): BriefEmpty =>
  !watchOn ? 'watch-off' : competitorCount === 0 ? 'no-competitors' : 'no-briefs';

/** An in-app link of a brief action: a path of this application only. */
export const actionHref = (href: unknown): string | null =>
  typeof href === 'string' && /^\/(?![/\\])/.test(href.trim()) ? href.trim() : null;
