import { describe, expect, it } from 'vitest';
import { screeningCheckToast, screeningOverview } from './screening';

describe('the screening overview', () => {
  it('counts missing lists as empty, a missing mode as screen and a missing Lookup flag as off', () => {
    expect(screeningOverview({})).toEqual({
      screening_mode: 'screen',
      lookup_screening_enabled: false,
      screened: [],
      allowed: [],
      blocked: [],
    });
  });

  it('keeps the server order and the fields of each entry', () => {
    const overview = screeningOverview({
      screening_mode: 'flag',
      lookup_screening_enabled: true,
      blocked: [
        { id: 'b/2', phone: '+1555', reason: 'operator' },
        { id: 'b1', phone: '+1556', reason: 'spam' },
      ],
      allowed: [{ id: 'a1', phone: '+1557' }, 'junk'],
    });
    expect(overview.screening_mode).toBe('flag');
    expect(overview.lookup_screening_enabled).toBe(true);
    expect(overview.blocked.map((entry) => entry.id)).toEqual(['b/2', 'b1']);
    expect(overview.allowed).toEqual([{ id: 'a1', phone: '+1557' }]);
  });
});

describe('the screening check toast', () => {
  it.each([
    [
      { blocked: false, reason: 'clean' },
      { kind: 'success', title: 'Would allow (clean)' },
    ],
    [
      { blocked: true, reason: 'blocklist', action: 'flag' },
      { kind: 'info', title: 'Would block (blocklist)' },
    ],
    [
      { blocked: true, reason: 'spam' },
      { kind: 'info', title: 'Would block (spam)' },
    ],
    [
      { blocked: false, reason: 'robocall', action: 'flag' },
      { kind: 'success', title: 'Would flag (robocall)' },
    ],
  ])('%j shows %j', (reply, toast) => expect(screeningCheckToast(reply)).toEqual(toast));
});
