import { describe, expect, it } from 'vitest';
import { composerEnabled, composerPlaceholder, sendsOnKey, switchLabel, switchTarget } from './replies';

describe('the reply box', () => {
  it.each([
    ['human', 'open', true],
    ['human', 'reconnecting', false],
    ['human', 'closed', false],
    ['ai', 'open', false],
  ] as const)('in %s mode while %s takes text: %s', (mode, status, expected) => {
    expect(composerEnabled(mode, status)).toBe(expected);
  });

  it.each([
    ['Enter', false, false, true],
    ['Enter', true, false, false],
    ['Enter', false, true, false],
    ['a', false, false, false],
  ])('%s with Shift %s while composing %s sends: %s', (key, shift, composing, expected) => {
    expect(sendsOnKey(key, shift, composing)).toBe(expected);
  });

  it('asks for the other mode and says so', () => {
    expect([switchTarget('ai'), switchLabel('ai')]).toEqual(['human', 'Take over']);
    expect([switchTarget('human'), switchLabel('human')]).toEqual(['ai', 'Hand back to Ruvo']);
    expect(composerPlaceholder('human')).toBe('Type a reply… (Enter to send, Shift+Enter for newline)');
    expect(composerPlaceholder('ai')).toBe('Take over first to reply on your own behalf.');
  });
});
