import { describe, expect, it } from 'vitest';
import { recentSessions, sessionMode, sessionName, sessionPage } from './live-sessions';
import type { LiveSession } from './types';

const NOW = Date.parse('2026-03-04T15:00:00Z');
const minutesAgo = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();
const session = (fields: Partial<LiveSession>): LiveSession => ({
  session_id: 's1',
  visitor_id: 'abcdefgh',
  ...fields,
});

describe('live strip', () => {
  it('keeps the sessions of the last 30 minutes, in reply order', () => {
    const reply = {
      sessions: [
        session({ session_id: 'late', last_active_at: minutesAgo(29) }),
        session({ session_id: 'gone', last_active_at: minutesAgo(31) }),
        session({ session_id: 'never', last_active_at: null }),
        session({ session_id: 'garbled', last_active_at: 'yesterday-ish' }),
        session({ session_id: 'edge', last_active_at: minutesAgo(30) }),
        session({ session_id: 'now', last_active_at: minutesAgo(0) }),
        { last_active_at: minutesAgo(1) },
      ],
    };
    expect(recentSessions(reply, NOW).map((s) => s.session_id)).toEqual(['late', 'edge', 'now']);
  });

  it.each([[null], [{}], [{ sessions: 'x' }]])('reads nothing from %j', (reply) =>
    expect(recentSessions(reply, NOW)).toEqual([]),
  );

  it.each([
    [{ identity: { name: ' Ada ', email: 'a@x.com' } }, 'Ada'],
    [{ identity: { name: '  ', email: 'a@x.com' } }, 'a@x.com'],
    [{ identity: { name: null, email: '', phone: '+1555' } }, '+1555'],
    [{ identity: { name: ' ', email: ' ', phone: ' ' } }, 'Visitor abcdef'],
    [{ identity: null }, 'Visitor abcdef'],
  ])('%j is shown as %j', (fields, name) => expect(sessionName(session(fields))).toBe(name));

  it.each([
    ['https://acme.example/pricing?x=1', '/pricing'],
    ['https://acme.example', '/'],
    ['/contact', '/contact'],
    ['Pricing page', 'Pricing page'],
    [null, null],
    ['', null],
  ])('page %j reads %j', (page_context, page) => expect(sessionPage(session({ page_context }))).toBe(page));

  it.each([
    ['human', "You're handling", 'info'],
    ['auto', 'Ruvo handling', 'brass'],
    [null, 'Ruvo handling', 'brass'],
  ])('mode %j reads %j', (mode, label, tone) => expect(sessionMode(session({ mode }))).toEqual({ label, tone }));
});
