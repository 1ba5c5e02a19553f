// The digest's card of weekly learning: which of its states the learning record calls for.

export interface LearningSummary {
  enabled?: boolean;
  suggestions?: { status?: string; title?: string }[];
}

export type LearningCardState =
  | { kind: 'loading' }
  | { kind: 'unavailable' }
  | { kind: 'off' }
  | { kind: 'quiet' }
  | { kind: 'pending'; title: string; waiting: string };

export function learningCardState(data: LearningSummary | undefined, failed: boolean): LearningCardState {
  if (failed) return { kind: 'unavailable' };
  if (data === undefined) return { kind: 'loading' };
  if (data === null || typeof data !== 'object') return { kind: 'unavailable' };
  if (data.enabled !== true) return { kind: 'off' };
  const pending = (Array.isArray(data.suggestions) ? data.suggestions : []).filter(
    (item) => item !== null && typeof item === 'object' && item.status === 'pending',
  );
  if (pending.length === 0) return { kind: 'quiet' };
  const count = pending.length;
  return {
    kind: 'pending',
    title: typeof pending[0].title === 'string' ? pending[0].title : '',
    waiting: `${count} ${count === 1 ? 'suggestion' : 'suggestions'} waiting for you.`,
  };
}
