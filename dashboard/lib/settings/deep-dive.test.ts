import { describe, expect, it } from 'vitest';
import {
  followUpLine,
  groupItemsByPart,
  interviewDisabled,
  isSkippable,
  partName,
  progressLabel,
  reviewSections,
  sessionHeading,
  showsInterview,
  type DeepDiveView,
} from './deep-dive';

const progress = { part: 2, part_count: 3, topic_index_in_part: 4, topics_in_part: 20 };
const question = { title: 'Loud noise', prompt: 'What then?', skippable: true };
const view = (changes: Partial<DeepDiveView>): DeepDiveView => ({
  status: 'in_progress',
  question,
  follow_up: null,
  followups_used: 0,
  progress,
  ...changes,
});

describe('deep-dive labels', () => {
  it.each([
    [{ ...progress, label: '' }, 'Part 2 of 3, 4 of 20 topics'],
    [{ ...progress, label: 'Nearly there' }, 'Nearly there'],
    [null, ''],
  ])('labels %j as %j', (given, label) => {
    expect(progressLabel(given)).toBe(label);
  });

  it.each([
    [1, 'Expertise extraction'],
    [2, 'Scenario training'],
    [3, 'Pricing philosophy and policies'],
    [7, 'Part 7'],
  ])('names part %i %j', (part, name) => {
    expect(partName(part)).toBe(name);
  });

  it('heads the session with its question, else the review', () => {
    expect(sessionHeading(view({}))).toEqual({ heading: 'Loud noise', kicker: 'Part 2 of 3, 4 of 20 topics' });
    expect(sessionHeading(view({ question: null })).heading).toBe('Review what Ruvo learned');
    expect(isSkippable(question)).toBe(true);
    expect(isSkippable(null)).toBe(false);
    expect(followUpLine(1)).toBe('Follow-up 1 of 2 — a bit more detail helps Ruvo answer like you.');
  });
});

describe('which panel shows', () => {
  it.each([
    ['interview', view({}), true, false],
    ['interview', view({ status: 'reviewing' }), false, false],
    ['interview', view({ status: 'completed' }), false, true],
    ['interview', view({ question: null }), false, true],
    ['review', view({}), false, false],
  ] as const)('chosen %s with %j: interview %s, button off %s', (chosen, given, shown, off) => {
    expect(showsInterview(given, chosen)).toBe(shown);
    expect(interviewDisabled(given)).toBe(off);
  });
});

describe('the review', () => {
  const item = (id: string, part: number, status = 'draft') => ({ id, part, status, title: id, body: '' });

  it('groups live items by part, leaves out deleted ones and parts beyond 3', () => {
    const items = [item('a', 2), item('b', 1), item('c', 2, 'deleted'), item('d', 4), item('e', 2, 'approved')];
    expect([...groupItemsByPart(items).keys()]).toEqual([2, 1, 4]);
    expect(
      reviewSections({ status: 'reviewing', items }).map((section) => [section.name, section.items.map((i) => i.id)]),
    ).toEqual([
      ['Expertise extraction', ['b']],
      ['Scenario training', ['a', 'e']],
    ]);
  });

  it('has nothing to review when every item is deleted or there is no draft', () => {
    expect(reviewSections({ status: 'reviewing', items: [item('a', 1, 'deleted')] })).toEqual([]);
    expect(reviewSections(undefined)).toEqual([]);
  });
});
