import { describe, expect, it } from 'vitest';
import {
  answer,
  complete,
  draftOf,
  followUpFor,
  gapsOf,
  isThinAnswer,
  newSession,
  PRICE_GUARD,
  progressOf,
  skip,
  viewOf,
} from './interview';
import { DEEP_DIVE_TOPICS, TOPIC_COUNT } from './topics';

const FULL = 'We check the water heater first, then quote the repair before any work starts.';

function counter() {
  let n = 0;
  return () => `item-${(n += 1)}`;
}

const fresh = () => newSession('s1', 'local-1', 'plumber');

function at(index: number) {
  const session = fresh();
  session.topic_index = index;
  return session;
}

describe('the topics', () => {
  it('holds 38 skippable topics in three parts of 10, 20 and 8, with unique ids', () => {
    expect(TOPIC_COUNT).toBe(38);
    expect([1, 2, 3].map((part) => DEEP_DIVE_TOPICS.filter((topic) => topic.part === part).length)).toEqual([
      10, 20, 8,
    ]);
    expect(new Set(DEEP_DIVE_TOPICS.map((topic) => topic.id)).size).toBe(38);
    expect(DEEP_DIVE_TOPICS.every((topic) => topic.skippable)).toBe(true);
  });

  it.each([
    ['p1-common-job', ['expertise'], 'Expertise extraction'],
    ['p1-price-shopper', ['expertise', 'pricing'], 'Expertise extraction'],
    ['p2-today', ['scenario', 'training'], 'Scenario training'],
    ['p3-deposits', ['pricing', 'policy'], 'Pricing philosophy and policies'],
  ])('tags %s as %j in %s', (id, tags, partName) => {
    expect(DEEP_DIVE_TOPICS.find((topic) => topic.id === id)).toMatchObject({ tags, part_name: partName });
  });

  it('writes scenario prompts in the customer’s own words', () => {
    expect(DEEP_DIVE_TOPICS.find((topic) => topic.id === 'p2-today')!.prompt).toBe(
      'A customer calls and says: “Can you come today?” — walk me through exactly how your best team member would handle that call.',
    );
    expect(DEEP_DIVE_TOPICS.find((topic) => topic.id === 'p2-pad-5')!.title).toBe('Typical situation 5');
  });
});

describe('thin answers', () => {
  it.each([
    ['', true],
    ['Not sure', true],
    ['the usual', true],
    // 12 words, 39 characters
    ['aa bb cc dd ee ff gg hh ii jj kk llllll', true],
    // 12 words, 40 characters
    ['aa bb cc dd ee ff gg hh ii jj kk lllllll', false],
    ['one two three four five six seven eight nine ten eleven', true],
    [FULL, false],
  ])('%j is thin: %s', (text, thin) => {
    expect(isThinAnswer(text)).toBe(thin);
  });
});

describe('answering', () => {
  it('asks two follow-ups on a thin answer, then takes the third as a draft and moves on', () => {
    const session = fresh();
    const id = counter();
    const first = DEEP_DIVE_TOPICS[0];
    expect(answer(session, 'Not sure', id).followUp).toBe(followUpFor(first));
    expect(viewOf(session).followups_used).toBe(1);
    expect(answer(session, 'not sure', id).followUp).toBe(
      "Can you walk through a specific example — what your best person would say for “Most common job end to end”, and when you'd book versus escalate or transfer?",
    );
    expect(answer(session, ' Not sure ', id).followUp).toBeNull();
    expect(session.items).toEqual([
      {
        id: 'item-1',
        topic_id: 'p1-common-job',
        part: 1,
        title: 'Most common job end to end',
        body: 'Not sure',
        tags: ['expertise'],
        status: 'draft',
      },
    ]);
    expect(session).toMatchObject({ topic_index: 1, followups_on_topic: 0 });
  });

  it.each([
    ['p1-price-shopper', FULL, `${FULL} ${PRICE_GUARD}`],
    ['p3-deposits', FULL, `${FULL} ${PRICE_GUARD}`],
    [
      'p3-deposits',
      `${FULL} never INVENT a price the owner did not give.`,
      `${FULL} never INVENT a price the owner did not give.`,
    ],
    ['p1-common-job', FULL, FULL],
  ])('the answer to %s is drafted with the price guard where pricing is the topic', (topicId, text, body) => {
    const session = at(DEEP_DIVE_TOPICS.findIndex((topic) => topic.id === topicId));
    answer(session, text, counter());
    expect(session.items[0].body).toBe(body);
  });

  it('makes an empty third answer to a pricing topic the guard sentence alone', () => {
    const session = at(37);
    const id = counter();
    answer(session, '', id);
    answer(session, '', id);
    answer(session, '   ', id);
    expect(session.items[0].body).toBe(PRICE_GUARD);
    expect(session).toMatchObject({ status: 'reviewing', topic_index: 38 });
  });

  it('changes nothing once completed or past the last topic', () => {
    const session = fresh();
    complete(session);
    expect(answer(session, FULL, counter())).toEqual({ followUp: null, changed: false });
    expect(session.items).toEqual([]);
    const done = at(38);
    done.status = 'reviewing';
    expect(answer(done, FULL, counter()).changed).toBe(false);
  });
});

describe('skipping', () => {
  it('skipping every topic ends in review with no items, and every topic is a gap', () => {
    const session = fresh();
    for (let i = 0; i < 38; i += 1) skip(session);
    expect(session).toMatchObject({ status: 'reviewing', topic_index: 38, last_skipped_topic_id: 'p3-warranties' });
    expect(session.items).toEqual([]);
    expect(gapsOf(session).skipped_or_unanswered).toEqual(DEEP_DIVE_TOPICS.map((topic) => topic.id));
  });

  it('a skip past the end reviews again, also after completion, and remembers no topic', () => {
    const session = at(38);
    complete(session);
    skip(session);
    expect(session).toMatchObject({ status: 'reviewing', topic_index: 38, last_skipped_topic_id: null });
  });
});

describe('progress', () => {
  it.each([
    [
      0,
      'in_progress',
      { part: 1, topic_index_in_part: 1, topics_in_part: 10, overall_index: 1 },
      'Part 1 of 3, 1 of 10 topics',
    ],
    [
      13,
      'in_progress',
      { part: 2, topic_index_in_part: 4, topics_in_part: 20, overall_index: 14 },
      'Part 2 of 3, 4 of 20 topics',
    ],
    [
      38,
      'reviewing',
      { part: 3, topic_index_in_part: 8, topics_in_part: 8, overall_index: 38 },
      'Part 3 of 3, 8 of 8 topics',
    ],
    [
      5,
      'completed',
      { part: 1, topic_index_in_part: 10, topics_in_part: 10, overall_index: 38 },
      'Part 1 of 3, 10 of 10 topics',
    ],
  ] as const)('index %i while %s', (index, status, expected, label) => {
    const session = at(index);
    session.status = status;
    expect(progressOf(session)).toEqual({
      ...expected,
      part_name: expect.any(String),
      part_count: 3,
      overall_total: 38,
      label,
      status,
    });
  });
});

describe('the draft and the gaps', () => {
  it('lists live items by topic and counts approved topics', () => {
    const session = fresh();
    const id = counter();
    answer(session, FULL, id);
    answer(session, FULL, id);
    answer(session, FULL, id);
    session.items[0].status = 'approved';
    session.items[1].status = 'deleted';
    const draft = draftOf(session);
    expect(draft.items.map((item) => item.id)).toEqual(['item-1', 'item-3']);
    expect(Object.keys(draft.by_topic)).toEqual(['p1-common-job', 'p1-misconceptions']);
    expect(gapsOf(session)).toMatchObject({
      approved_count: 1,
      unapproved_topics: ['p1-misconceptions'],
      topic_count: 38,
      within_first_month: true,
    });
    expect(gapsOf(session).skipped_or_unanswered).toHaveLength(37);
  });

  it('reports an interview not started without a session', () => {
    expect(draftOf(null)).toMatchObject({ session_id: '', status: 'not_started', items: [], by_topic: {} });
  });
});
