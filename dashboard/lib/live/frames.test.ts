import { describe, expect, it } from 'vitest';
import { MALFORMED_FRAME, readFrame, UNKNOWN_SERVER_ERROR } from './frames';

const NOW = Date.parse('2026-03-10T15:00:00Z');
const frame = (value: unknown) => readFrame(JSON.stringify(value), NOW);

describe('frames from the service', () => {
  it('takes a hello with its transcript, mode and session details', () => {
    const read = frame({
      type: 'hello',
      mode: 'human',
      channel: 'web_chat',
      visitor_id: 'v-123',
      client_id: 'c1',
      transcript: [{ role: 'visitor', text: 'Hi', ts: '2026-03-10T14:59:00Z' }],
    });
    expect(read).toEqual({
      type: 'hello',
      hello: {
        mode: 'human',
        channel: 'web_chat',
        visitor_id: 'v-123',
        client_id: 'c1',
        transcript: [
          {
            role: 'visitor',
            text: 'Hi',
            ts: '2026-03-10T14:59:00Z',
            action: null,
            emotional_state: null,
            estimated_value: null,
            metadata: null,
          },
        ],
      },
    });
  });

  it.each([
    ['human', 'human'],
    ['ai', 'ai'],
    ['HUMAN', 'ai'],
    [undefined, 'ai'],
  ])('reads a hello mode %s as %s', (mode, expected) => {
    expect(frame({ type: 'hello', mode })).toMatchObject({ hello: { mode: expected, transcript: [] } });
  });

  it('reads the entries inside a hello as messages are read, skipping what is no record', () => {
    const read = frame({ type: 'hello', transcript: [{ role: 5, text: { x: 1 } }, 'x', null, { text: 'ok' }] });
    expect(read.type === 'hello' && read.hello.transcript).toEqual([
      expect.objectContaining({ role: 'system', text: '', ts: new Date(NOW).toISOString() }),
      expect.objectContaining({ role: 'system', text: 'ok' }),
    ]);
  });

  it('reads a message, keeping the fields of the right kind', () => {
    const read = frame({
      type: 'message',
      role: 'ai',
      text: 'On it',
      channel: 'web_chat',
      action: 'booked',
      emotional_state: 'urgent',
      estimated_value: 45000,
      ts: '2026-03-10T14:58:00Z',
      metadata: { a: 1 },
    });
    expect(read).toEqual({
      type: 'message',
      entry: {
        role: 'ai',
        text: 'On it',
        channel: 'web_chat',
        action: 'booked',
        emotional_state: 'urgent',
        estimated_value: 45000,
        ts: '2026-03-10T14:58:00Z',
        metadata: { a: 1 },
      },
    });
  });

  it('shows a message without role as from the system and without ts as now', () => {
    expect(frame({ type: 'message', text: 'Hi', estimated_value: 'lots', metadata: [1] })).toEqual({
      type: 'message',
      entry: {
        role: 'system',
        text: 'Hi',
        action: null,
        emotional_state: null,
        estimated_value: null,
        ts: new Date(NOW).toISOString(),
        metadata: null,
      },
    });
  });

  it.each([
    [
      { type: 'mode_change', mode: 'human' },
      { type: 'mode_change', mode: 'human' },
    ],
    [
      { type: 'mode_change', mode: 'ai' },
      { type: 'mode_change', mode: 'ai' },
    ],
    [{ type: 'mode_change', mode: 'paused' }, { type: 'ignored' }],
    [{ type: 'mode_change' }, { type: 'ignored' }],
    [
      { type: 'error', message: 'session ended' },
      { type: 'error', message: 'session ended' },
    ],
    [
      { type: 'error', message: 42 },
      { type: 'error', message: UNKNOWN_SERVER_ERROR },
    ],
    [{ type: 'pong' }, { type: 'ignored' }],
    [{ type: 'typing' }, { type: 'ignored' }],
    [[1, 2], { type: 'ignored' }],
    ['text', { type: 'ignored' }],
    [7, { type: 'ignored' }],
    [null, { type: 'ignored' }],
  ])('reads %j as %j', (value, expected) => {
    expect(frame(value)).toEqual(expected);
  });

  it.each([['{not json'], [''], [new ArrayBuffer(2)]])('reads %j as malformed', (data) => {
    expect(readFrame(data, NOW)).toEqual({ type: 'malformed' });
    expect(MALFORMED_FRAME).toBe('malformed frame from server');
  });
});
