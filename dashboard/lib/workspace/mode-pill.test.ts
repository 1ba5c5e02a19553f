import { describe, expect, it } from 'vitest';
import { modePillState } from './mode-pill';
import { snapshotView } from './snapshot';

const T0 = Date.parse('2026-03-02T15:00:00Z');
const reply = (mode: string, generated = '2026-03-02T15:00:00Z') => ({
  mode,
  generated_at: generated,
  last_message_at: '2026-03-02T14:55:00Z',
});
const view = (data: ReturnType<typeof reply> | undefined, error?: unknown) =>
  snapshotView({ authenticated: true, data, error });

describe('the mode pill', () => {
  it.each<[string, ReturnType<typeof view>, number, number, unknown]>([
    [
      ' Active ',
      view(reply(' Active ')),
      T0,
      T0,
      { kind: 'live', label: 'ANSWERING', activity: 'last activity 5 min ago' },
    ],
    ['"off"', view(reply('off')), T0, T0, { kind: 'warn', label: 'PAUSED' }],
    ['"maintenance"', view(reply('maintenance')), T0, T0, { kind: 'warn', label: 'PRACTICE' }],
    ['shadow', view(reply('shadow')), T0, T0, { kind: 'info', label: 'WATCH FIRST' }],
    ['a failed read', view(reply('active'), new Error('down')), T0, T0, { kind: 'warn', label: 'RECONNECTING' }],
    ['waiting for the first reply', view(undefined), T0, T0 + 1_000, { kind: 'idle', label: '…', activity: null }],
    ['no reply for 25 s', view(undefined), T0, T0 + 25_000, { kind: 'warn', label: 'RECONNECTING' }],
    [
      'one generated_at held for 25 s',
      view(reply('active')),
      T0,
      T0 + 25_000,
      { kind: 'warn', label: 'RECONNECTING', activity: null },
    ],
    [
      'a client clock 10 min ahead with fresh snapshots',
      view(reply('active')),
      T0 + 600_000,
      T0 + 600_000 + 4_000,
      { kind: 'live', label: 'ANSWERING' },
    ],
    [
      'a client clock 10 min behind with a held snapshot',
      view(reply('active')),
      T0 - 600_000,
      T0 - 600_000 + 21_000,
      { label: 'RECONNECTING' },
    ],
  ])('%s', (_name, state, since, now, expected) => {
    expect(modePillState(state, { since, now })).toMatchObject(expected as object);
  });
});
