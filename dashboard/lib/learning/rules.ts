// What the Learning screen says about the learning state: labels, the card lines and the toasts of its actions.
import { localDateTime } from '../local-time';
import type { LearningState, LearningSuggestion } from './types';

const CATEGORY_LABELS: Readonly<Record<string, string>> = { hours: 'Hours', service: 'Service', handoff: 'Handoff' };
const STATUS_LABELS: Readonly<Record<string, string>> = {
  accepted: 'Accepted',
  dismissed: 'Dismissed',
  auto_applied: 'Auto-applied FAQ',
};

const labelIn = (table: Readonly<Record<string, string>>, key: unknown, fallback: string) =>
  typeof key === 'string' && Object.hasOwn(table, key) ? table[key] : fallback;

export const categoryLabel = (category: unknown): string => labelIn(CATEGORY_LABELS, category, 'FAQ');
export const statusLabel = (status: unknown): string => labelIn(STATUS_LABELS, status, 'Waiting for you');

const count = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function suggestionsOf(state: LearningState | undefined): LearningSuggestion[] {
  const list = state?.suggestions;
  return Array.isArray(list)
    ? list.filter(
        (item): item is LearningSuggestion => item !== null && typeof item === 'object' && typeof item.id === 'string',
      )
    : [];
}

export const pendingSuggestions = (state: LearningState | undefined) =>
  suggestionsOf(state).filter((item) => item.status === 'pending');

export const RECENT_SHOWN = 8;

export const recentlyDecided = (state: LearningState | undefined) =>
  suggestionsOf(state)
    .filter((item) => item.status !== 'pending')
    .slice(0, RECENT_SHOWN);

/** "FAQ · 1 example · 88% confidence". */
export function suggestionLine(item: LearningSuggestion): string {
  const examples = count(item.evidence_count);
  return `${categoryLabel(item.category)} · ${examples} ${examples === 1 ? 'example' : 'examples'} · ${Math.round(
    count(item.confidence) * 100,
  )}% confidence`;
}

/** "Last run <date and time>." or "Not run yet.", with " Due this week." when a scan is due. */
export function lastRunLine(state: LearningState, timeZone?: string): string {
  const ran = typeof state.last_ran_at === 'string' && state.last_ran_at !== '';
  const base = ran ? `Last run ${localDateTime(state.last_ran_at, timeZone)}.` : 'Not run yet.';
  return state.due === true ? `${base} Due this week.` : base;
}

export function scanDescription(reply: unknown): string {
  const { status, created } = (reply ?? {}) as { status?: unknown; created?: unknown };
  if (status === 'ran') {
    const n = count(created);
    return `Queued ${n} ${n === 1 ? 'suggestion' : 'suggestions'}.`;
  }
  if (status === 'not_due') return 'Already ran this ISO week.';
  return 'Turn weekly learning on first.';
}

export type Decision = 'accept' | 'dismiss' | 'edit';

export function decisionBody(action: Decision, editedText?: string) {
  return action === 'edit' ? { action, edited_text: editedText ?? '' } : { action };
}

export function decisionToast(action: Decision, reply: unknown) {
  const title = statusLabel((reply as { status?: unknown } | null | undefined)?.status);
  return action === 'dismiss'
    ? { kind: 'info' as const, title, description: "That suggestion was not saved to Ruvo's knowledge." }
    : { kind: 'success' as const, title, description: 'Saved for this shop. Nothing was sent to a customer.' };
}

export function emptyPendingText(enabled: boolean): string {
  return enabled
    ? 'When you answer a customer in the inbox, Ruvo can suggest saving that wording. Caller claims are ignored.'
    : "Turn weekly self-learning on to collect suggestions from last week's owner replies.";
}
