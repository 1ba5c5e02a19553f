// The profession deep dive as the screen reads it: the session view, the draft of learned items, and the labels
// both the screen and the offline interview use.
import { DASHBOARD_API as D } from '../api/paths';

export const DEEP_DIVE_SESSION_KEY = `${D}/deep-dive/session`;
export const DEEP_DIVE_DRAFT_KEY = `${D}/deep-dive/draft`;

export const PART_COUNT = 3;
const PART_NAMES: Readonly<Record<number, string>> = {
  1: 'Expertise extraction',
  2: 'Scenario training',
  3: 'Pricing philosophy and policies',
};

export type DeepDiveStatus = 'in_progress' | 'reviewing' | 'completed';

export interface DeepDiveProgress {
  part: number;
  part_name?: string;
  part_count: number;
  topic_index_in_part: number;
  topics_in_part: number;
  overall_index?: number;
  overall_total?: number;
  label?: string;
  status?: string;
}

export interface DeepDiveQuestion {
  id?: string;
  title: string;
  prompt: string;
  skippable: boolean;
}

export interface DeepDiveView {
  session_id?: string;
  status: string;
  progress?: DeepDiveProgress | null;
  question: DeepDiveQuestion | null;
  follow_up: string | null;
  followups_used: number;
}

export interface DeepDiveDraftItem {
  id: string;
  part: number;
  title: string;
  body: string;
  status: string;
}

export interface DeepDiveDraft {
  status: string;
  progress?: DeepDiveProgress | null;
  items: DeepDiveDraftItem[];
}

export function partName(part: number): string {
  return PART_NAMES[part] ?? `Part ${part}`;
}

/** The progress's own label, else one built from its numbers. */
export function progressLabel(progress: DeepDiveProgress | null | undefined): string {
  if (!progress) return '';
  if (typeof progress.label === 'string' && progress.label !== '') return progress.label;
  return `Part ${progress.part} of ${progress.part_count}, ${progress.topic_index_in_part} of ${progress.topics_in_part} topics`;
}

/** Items by part number, in their order; deleted items are left out. */
export function groupItemsByPart<T extends { part: number; status: string }>(items: readonly T[]): Map<number, T[]> {
  const groups = new Map<number, T[]>();
  for (const item of items) {
    if (item.status === 'deleted') continue;
    const list = groups.get(item.part) ?? [];
    list.push(item);
    groups.set(item.part, list);
  }
  return groups;
}

export const isSkippable = (topic: { skippable?: boolean } | null | undefined): boolean => topic?.skippable === true;

export function sessionHeading(view: Pick<DeepDiveView, 'question' | 'progress'>): { heading: string; kicker: string } {
  return { heading: view.question?.title ?? 'Review what Ruvo learned', kicker: progressLabel(view.progress) };
}

/** Whether the interview panel shows: chosen, with a question, and still in progress. */
export function showsInterview(view: DeepDiveView | undefined, chosen: 'interview' | 'review'): boolean {
  return chosen === 'interview' && !!view?.question && view.status === 'in_progress';
}

/** The Interview button is off when there is nothing left to ask. */
export function interviewDisabled(view: DeepDiveView | undefined): boolean {
  return !view?.question || view.status === 'completed';
}

export const followUpLine = (used: number) => `Follow-up ${used} of 2 — a bit more detail helps Ruvo answer like you.`;

/** The parts the review shows, in order, each with its items; parts other than 1 to 3 are not shown. */
export function reviewSections(
  draft: DeepDiveDraft | undefined,
): { part: number; name: string; items: DeepDiveDraftItem[] }[] {
  const groups = groupItemsByPart(draft?.items ?? []);
  return [1, 2, 3]
    .filter((part) => (groups.get(part)?.length ?? 0) > 0)
    .map((part) => ({ part, name: partName(part), items: groups.get(part)! }));
}

/** Interview actions whose reply is past the questions lead on to the review. */
export const repliesWithReview = (view: Pick<DeepDiveView, 'status'>) =>
  view.status === 'reviewing' || view.status === 'completed';
