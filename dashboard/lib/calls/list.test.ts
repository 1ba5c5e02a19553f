import { describe, expect, it } from 'vitest';
import { callName, callRows, callsTotal, canExpand, directionLabel } from './list';
import { callLogsPath } from './paths';

const call = {
  id: 'c1',
  from_number: '+15555550123',
  to_number: '+15555550100',
  call_status: 'no_answer',
  direction: 'inbound',
  duration_seconds: 42,
  recorded_at: '2026-03-10T15:00:00Z',
  summary: null,
  summary_bullets: null,
  intent_hints: null,
  transcript: null,
  recording_url: null,
};

describe('expanding a row', () => {
  it.each([
    ['a transcript', { transcript: 'Hi' }, true],
    ['a summary', { summary: 'Booked' }, true],
    ['a recording', { recording_url: 'https://api.example/r.wav' }, true],
    ['only intent hints', { intent_hints: ['book'] }, false],
    ['only bullets', { summary_bullets: ['Booked'] }, false],
    ['nothing', {}, false],
  ])('with %s: %s', (_case, fields, expected) => {
    expect(canExpand({ ...call, ...fields })).toBe(expected);
  });
});

describe('the log total', () => {
  it.each([
    ['the total when given', { call_logs: [call], total: 51 }, 51],
    ['0 when the total says so', { call_logs: [], total: 0 }, 0],
    ['the list length without a total', { call_logs: [call, call] }, 2],
    ['the list length for a total that is no count', { call_logs: [call], total: '9' }, 1],
    ['0 without a list', {}, 0],
  ])('is %s', (_case, page, expected) => {
    expect(callsTotal(page)).toBe(expected);
  });
});

describe('reading the rows', () => {
  it('reads fields of the wrong kind as absent and skips what is no record', () => {
    const rows = callRows({
      call_logs: [{ ...call, summary: 5, summary_bullets: ['One', 2, ''], transcript: ['x'] }, null, 'x'],
    });
    expect(rows).toHaveLength(1);
    expect(rows[0]).toMatchObject({ summary: null, summary_bullets: ['One'], transcript: null, duration_seconds: 42 });
  });

  it('gives an empty list for a reply without calls', () => {
    expect(callRows(undefined)).toEqual([]);
    expect(callRows({ call_logs: 'none' })).toEqual([]);
  });
});

describe('row texts', () => {
  it('names the row by its caller and status', () => {
    expect(callName(call)).toBe('Call from +15555550123 — No-answer');
  });

  it.each([
    ['inbound', 'Inbound'],
    ['outbound', 'Outbound'],
    ['', 'Outbound'],
  ])('reads the direction %s as %s', (direction, expected) => {
    expect(directionLabel(direction)).toBe(expected);
  });

  it('keys each page by its offset', () => {
    expect(callLogsPath(0)).toBe('/v1/dashboard/call-logs?limit=50&offset=0');
    expect(callLogsPath(50)).toBe('/v1/dashboard/call-logs?limit=50&offset=50');
  });
});
