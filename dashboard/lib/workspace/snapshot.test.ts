import { describe, expect, it } from 'vitest';
import { answeringModeInfo, normaliseAnsweringMode, snapshotView } from './snapshot';

describe('answering mode', () => {
  it.each([
    [' Active ', 'live', 'ANSWERING'],
    ['LIVE', 'live', 'ANSWERING'],
    ['shadow', 'shadow', 'WATCH FIRST'],
    ['test', 'test', 'PRACTICE'],
    ['off', 'paused', 'PAUSED'],
    ['Paused', 'paused', 'PAUSED'],
    ['maintenance', 'test', 'PRACTICE'],
    ['', 'test', 'PRACTICE'],
    [null, 'test', 'PRACTICE'],
  ])('%j is %s (%s)', (raw, mode, label) => {
    expect(normaliseAnsweringMode(raw)).toBe(mode);
    expect(answeringModeInfo(normaliseAnsweringMode(raw)).label).toBe(label);
  });

  it('counts an unknown mode as practice', () => {
    expect(answeringModeInfo(null)).toMatchObject({ mode: 'test', kind: 'warn', heading: 'Ruvo is in practice mode.' });
  });
});

describe('snapshot view', () => {
  const data = { mode: 'active', last_message_at: '2026-01-01T10:00:00Z', generated_at: '2026-01-01T10:00:05Z' };

  it.each([
    [
      'signed out',
      { authenticated: false, data, error: new Error('x') },
      { mode: null, loading: false, stale: false, error: undefined },
    ],
    ['failed', { authenticated: true, data, error: new Error('down') }, { mode: null, loading: false, stale: true }],
    [
      'waiting',
      { authenticated: true, data: undefined, error: undefined },
      { mode: null, loading: true, stale: false },
    ],
    [
      'answered',
      { authenticated: true, data, error: undefined },
      {
        mode: 'live',
        loading: false,
        stale: false,
        lastMessageAt: data.last_message_at,
        generatedAt: data.generated_at,
      },
    ],
  ])('%s', (_name, state, expected) => {
    expect(snapshotView(state)).toMatchObject(expected);
  });
});
