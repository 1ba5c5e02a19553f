import { describe, expect, it } from 'vitest';
import { readEntry } from './frames';
import {
  emotionalState,
  emptyTranscriptText,
  entrySide,
  errorToToast,
  estimatedValue,
  modeLabel,
  roleLabel,
  sessionLine,
  STATUS_BADGES,
} from './view';

const entry = (fields: Record<string, unknown>) => readEntry(fields, 0);

describe('live console texts', () => {
  it.each([
    ['visitor', 'Visitor', 'visitor'],
    ['human', 'You', 'owner'],
    ['ai', 'Ruvo', 'agent'],
    ['system', 'System', 'agent'],
    ['dispatcher', 'dispatcher', 'agent'],
    ['', 'Unknown', 'agent'],
  ])('the role %j reads %s on the %s side', (role, label, side) => {
    expect(roleLabel(role)).toBe(label);
    expect(entrySide(role)).toBe(side);
  });

  it('labels each status', () => {
    expect(Object.entries(STATUS_BADGES).map(([status, badge]) => [status, badge.label, badge.tone])).toEqual([
      ['idle', 'Idle', 'neutral'],
      ['connecting', 'Connecting…', 'neutral'],
      ['open', 'Live', 'ok'],
      ['reconnecting', 'Reconnecting…', 'brass'],
      ['closed', 'Closed', 'brass'],
      ['error', 'Disconnected', 'crit'],
    ]);
  });

  it('labels the mode', () => {
    expect(modeLabel('human')).toEqual({ label: "You're responding", tone: 'warn' });
    expect(modeLabel('ai')).toEqual({ label: 'Ruvo handling', tone: 'info' });
  });

  it.each([
    ['open', "Waiting for the visitor's first message…"],
    ['connecting', 'Connecting…'],
    ['reconnecting', 'Connecting…'],
    ['closed', 'No transcript yet.'],
    ['error', 'No transcript yet.'],
    ['idle', 'No transcript yet.'],
  ] as const)('an empty transcript while %s reads %s', (status, text) => {
    expect(emptyTranscriptText(status)).toBe(text);
  });

  it.each([
    ['s-1', null, 'Session s-1'],
    ['s-1', 'c1', 'Session s-1 · workspace c1'],
    ['x'.repeat(24), null, `Session ${'x'.repeat(24)}`],
    ['y'.repeat(25), null, `Session ${'y'.repeat(24)}…`],
  ])('the session line of %s', (id, client, expected) => {
    expect(sessionLine(id, client)).toBe(expected);
  });
});

describe('values derived from the transcript', () => {
  it('takes the latest estimate and the latest non-empty emotional state', () => {
    const transcript = [
      entry({ estimated_value: 10000, emotional_state: 'calm' }),
      entry({ estimated_value: 45000, emotional_state: 'urgent' }),
      entry({ estimated_value: 'more', emotional_state: '' }),
      entry({}),
    ];
    expect(estimatedValue(transcript)).toBe(45000);
    expect(emotionalState(transcript)).toBe('urgent');
  });

  it('has none for a transcript without them', () => {
    expect(estimatedValue([entry({ text: 'Hi' })])).toBeNull();
    expect(emotionalState([])).toBeNull();
  });

  it('counts an estimate of 0 as one', () => {
    expect(estimatedValue([entry({ estimated_value: 500 }), entry({ estimated_value: 0 })])).toBe(0);
  });
});

describe('error toasts', () => {
  it.each([
    ['a first error', 'boom', null, 'boom'],
    ['the same text again', 'boom', 'boom', null],
    ['a different text', 'bang', 'boom', 'bang'],
    ['no error', null, 'boom', null],
  ])('toast %s', (_case, last, toasted, expected) => {
    expect(errorToToast(last, toasted)).toBe(expected);
  });
});
