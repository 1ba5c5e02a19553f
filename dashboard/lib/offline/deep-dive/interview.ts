// The interview itself, over one session: where it stands, what an answer does (a follow-up when it is too thin,
// else a draft item and the next topic), skips, completion and the items the owner reviews. Pure: the caller
// gives fresh ids and stores the session after each change.

import { PART_COUNT } from '../../settings/deep-dive';
import { DEEP_DIVE_TOPICS, TOPIC_COUNT, type DeepDiveTopic } from './topics';

export type SessionStatus = 'in_progress' | 'reviewing' | 'completed';
export type ItemStatus = 'draft' | 'approved' | 'deleted';

export interface DeepDiveItem {
  id: string;
  topic_id: string;
  part: number;
  title: string;
  body: string;
  tags: string[];
  status: ItemStatus;
}

export interface DeepDiveSession {
  session_id: string;
  client_id: string;
  industry_id: string;
  status: SessionStatus;
  topic_index: number;
  followups_on_topic: number;
  items: DeepDiveItem[];
  last_skipped_topic_id: string | null;
}

export interface DeepDiveProgress {
  part: number;
  part_name: string;
  part_count: number;
  topic_index_in_part: number;
  topics_in_part: number;
  overall_index: number;
  overall_total: number;
  label: string;
  status: string;
}

export interface DeepDiveView {
  session_id: string;
  status: SessionStatus;
  industry_id: string;
  progress: DeepDiveProgress;
  question: DeepDiveTopic | null;
  topic_id: string | null;
  follow_up: string | null;
  followups_used: number;
  skipped_topic_id: string | null;
}

/** Appended to every pricing answer, so the answering service never makes a number up. */
export const PRICE_GUARD = 'Never invent a price the owner did not give.';
export const MAX_FOLLOWUPS = 2;
const MIN_WORDS = 12;
const MIN_CHARACTERS = 40;
const THIN_PHRASES = new Set([
  'ok',
  'okay',
  'yes',
  'no',
  'idk',
  'i dont know',
  'not sure',
  'depends',
  'usual',
  'same',
  'n/a',
  'na',
  'skip',
  'sure',
  'maybe',
  'same as always',
  'the usual',
]);

export function newSession(sessionId: string, clientId: string, industryId: string): DeepDiveSession {
  return {
    session_id: sessionId,
    client_id: clientId,
    industry_id: industryId,
    status: 'in_progress',
    topic_index: 0,
    followups_on_topic: 0,
    items: [],
    last_skipped_topic_id: null,
  };
}

/** The topic being asked, or null once every topic is done. */
export function currentTopic(session: DeepDiveSession): DeepDiveTopic | null {
  return DEEP_DIVE_TOPICS[session.topic_index] ?? null;
}

export function progressOf(session: Pick<DeepDiveSession, 'topic_index'> & { status: string }): DeepDiveProgress {
  const index = Math.min(Math.max(session.topic_index, 0), TOPIC_COUNT - 1);
  const topic = DEEP_DIVE_TOPICS[index];
  const inPart = DEEP_DIVE_TOPICS.filter((candidate) => candidate.part === topic.part);
  const done = session.status === 'reviewing' || session.status === 'completed';
  const topicIndexInPart = done ? inPart.length : inPart.indexOf(topic) + 1;
  return {
    part: topic.part,
    part_name: topic.part_name,
    part_count: PART_COUNT,
    topic_index_in_part: topicIndexInPart,
    topics_in_part: inPart.length,
    overall_index: done ? TOPIC_COUNT : Math.min(session.topic_index + 1, TOPIC_COUNT),
    overall_total: TOPIC_COUNT,
    label: `Part ${topic.part} of ${PART_COUNT}, ${topicIndexInPart} of ${inPart.length} topics`,
    status: session.status,
  };
}

export function viewOf(session: DeepDiveSession, followUp: string | null = null): DeepDiveView {
  const topic = currentTopic(session);
  return {
    session_id: session.session_id,
    status: session.status,
    industry_id: session.industry_id,
    progress: progressOf(session),
    question: topic,
    topic_id: topic?.id ?? null,
    follow_up: followUp,
    followups_used: session.followups_on_topic,
    skipped_topic_id: session.last_skipped_topic_id,
  };
}

/** Too little to learn from: empty, a stock phrase, or under the word or character minimum. */
export function isThinAnswer(text: string): boolean {
  if (text === '') return true;
  const words = text.toLowerCase().match(/[a-z0-9']+/g) ?? [];
  return THIN_PHRASES.has(words.join(' ')) || words.length < MIN_WORDS || text.length < MIN_CHARACTERS;
}

export const followUpFor = (topic: DeepDiveTopic) =>
  `Can you walk through a specific example — what your best person would say for “${topic.title}”, and when you'd book versus escalate or transfer?`;

function guarded(topic: DeepDiveTopic, text: string): string {
  if (!topic.tags.includes('pricing') || text.toLowerCase().includes(PRICE_GUARD.toLowerCase())) return text;
  return text === '' ? PRICE_GUARD : `${text} ${PRICE_GUARD}`;
}

function advance(session: DeepDiveSession): void {
  session.topic_index = Math.min(session.topic_index + 1, TOPIC_COUNT);
  session.followups_on_topic = 0;
  if (session.topic_index >= TOPIC_COUNT) session.status = 'reviewing';
}

/**
 * Takes an answer to the current topic. Gives the follow-up question when the answer was too thin and follow-ups
 * remain, else null (the answer became a draft item and the interview moved on, or nothing was being asked).
 * `changed` tells the caller whether to store the session.
 */
export function answer(session: DeepDiveSession, rawText: unknown, newId: () => string) {
  const topic = currentTopic(session);
  if (topic === null || session.status !== 'in_progress') return { followUp: null, changed: false };
  const text = typeof rawText === 'string' ? rawText.trim() : '';
  if (isThinAnswer(text) && session.followups_on_topic < MAX_FOLLOWUPS) {
    session.followups_on_topic += 1;
    return { followUp: followUpFor(topic), changed: true };
  }
  session.items.push({
    id: newId(),
    topic_id: topic.id,
    part: topic.part,
    title: topic.title,
    body: guarded(topic, text),
    tags: [...topic.tags],
    status: 'draft',
  });
  advance(session);
  return { followUp: null, changed: true };
}

/** Remembers the current topic as skipped and moves on, whatever the status (past the end: review again). */
export function skip(session: DeepDiveSession): void {
  session.last_skipped_topic_id = currentTopic(session)?.id ?? null;
  advance(session);
}

export function complete(session: DeepDiveSession): void {
  session.status = 'completed';
}

export const liveItems = (session: DeepDiveSession | null) =>
  (session?.items ?? []).filter((item) => item.status !== 'deleted');

export function draftOf(session: DeepDiveSession | null) {
  const items = liveItems(session);
  const byTopic: Record<string, DeepDiveItem[]> = {};
  for (const item of items) (byTopic[item.topic_id] ??= []).push(item);
  return {
    session_id: session?.session_id ?? '',
    status: session?.status ?? 'not_started',
    items,
    by_topic: byTopic,
    progress: progressOf(session ?? { topic_index: 0, status: 'not_started' }),
  };
}

export function gapsOf(session: DeepDiveSession | null) {
  const items = session?.items ?? [];
  const approved = new Set(items.filter((item) => item.status === 'approved').map((item) => item.topic_id));
  return {
    within_first_month: true,
    skipped_or_unanswered: DEEP_DIVE_TOPICS.filter((topic) => !approved.has(topic.id)).map((topic) => topic.id),
    unapproved_topics: items.filter((item) => item.status === 'draft').map((item) => item.topic_id),
    approved_count: DEEP_DIVE_TOPICS.filter((topic) => approved.has(topic.id)).length,
    topic_count: TOPIC_COUNT,
  };
}

/** An item the owner may still see and change, or null. */
export const findLiveItem = (session: DeepDiveSession, id: string) =>
  session.items.find((item) => item.id === id && item.status !== 'deleted') ?? null;

/** Replaces the given fields; other values than texts are taken as their text. */
export function editItem(item: DeepDiveItem, changes: Record<string, unknown>): void {
  for (const key of ['title', 'body'] as const) {
    if (key in changes && changes[key] !== undefined) {
      const value = changes[key];
      item[key] = typeof value === 'string' ? value : String(value ?? '');
    }
  }
}
