import { describe, expect, it } from 'vitest';
import { canSaveRule, EMPTY_RULE_DRAFT, priorityFromEntry, ruleBody, rulesHeading } from './phrase-rules';

describe('phrase rules', () => {
  it.each([
    ['', 100],
    ['  ', 100],
    ['0', 100],
    ['abc', 100],
    ['5000', 5000],
    ['7', 7],
    [' 42 ', 42],
  ])('priority %j is sent as %j', (entry, priority) => expect(priorityFromEntry(entry)).toBe(priority));

  it.each([
    ['a', 'b', true],
    [' ', 'b', false],
    ['a', '\n', false],
  ])('trigger %j and response %j can be saved: %j', (trigger, response, enabled) =>
    expect(canSaveRule({ ...EMPTY_RULE_DRAFT, trigger, response })).toBe(enabled),
  );

  it('sends the texts as typed', () => {
    expect(ruleBody({ trigger: ' leak ', response: 'On it. ', priority: '0', enabled: false })).toEqual({
      trigger: ' leak ',
      response: 'On it. ',
      priority: 100,
      enabled: false,
    });
  });

  it.each([
    [0, '0 active rules'],
    [1, '1 active rule'],
    [2, '2 active rules'],
  ])('%d rules: %s', (count, heading) => expect(rulesHeading(count)).toBe(heading));
});
