import { describe, expect, it, vi } from 'vitest';
import { buildClientErrorReport, createErrorReporter, redact, CLIENT_ERRORS_PATH } from './reports';

describe('redaction', () => {
  it.each([
    ['Bearer abc.def-1 failed', 'Bearer [redacted] failed'],
    ['bearer\tXYZ', 'Bearer [redacted]'],
    ['/login?code=abc&state=xyz', '/login?[redacted]&[redacted]'],
    ['/cb?x=1&access_token=a.b#frag', '/cb?x=1&[redacted]#frag'],
    ['failed with refresh_token=r1 and id_token=i2', 'failed with [redacted] and [redacted]'],
    ['mail owner.name+x@shop.co.uk now', 'mail [redacted] now'],
    ['/login?sso_ticket=T-1&next=/dashboard', '/login?[redacted]&next=/dashboard'],
    ['/reset/abc123?x=1', '/reset/[redacted]?x=1'],
    ['GET /invite/tok-9 failed', 'GET /invite/[redacted] failed'],
    ['nothing secret at 12:00', 'nothing secret at 12:00'],
  ])('%s → %s', (input, expected) => {
    expect(redact(input)).toBe(expected);
  });
});

describe('buildClientErrorReport', () => {
  it('takes the message and stack of an error, redacts, then cuts each to its limit', () => {
    const error = new Error(`Bearer tok a@b.co ${'m'.repeat(600)}`);
    error.stack = 's'.repeat(5_000);
    const report = buildClientErrorReport(error, `/dashboard?${'q'.repeat(400)}`, 'v'.repeat(40));
    expect(report.message.startsWith('Bearer [redacted] [redacted] m')).toBe(true);
    expect(report.message).toHaveLength(500);
    expect(report.stack).toHaveLength(4_000);
    expect(report.route).toHaveLength(300);
    expect(report.app_version).toHaveLength(32);
  });

  it.each([
    ['plain text', 'plain text'],
    [{ reason: 1 }, 'Unknown renderer error'],
    [undefined, 'Unknown renderer error'],
  ])('a thrown %j reads as %s, without a stack, at route "/" and version 1.0.40', (value, message) => {
    expect(buildClientErrorReport(value)).toEqual({ message, route: '/', app_version: '1.0.40' });
  });
});

describe('the report window', () => {
  it('sends one report per five seconds and forgets failed sends', async () => {
    let now = 0;
    const post = vi.fn().mockRejectedValue(new Error('offline'));
    const report = createErrorReporter({ now: () => now, post });
    const first = buildClientErrorReport(new Error('one'));
    report(first);
    now = 3_000;
    report(buildClientErrorReport(new Error('two')));
    now = 6_000;
    report(buildClientErrorReport(new Error('three')));
    expect(post.mock.calls.map(([path, body]) => [path, body.message])).toEqual([
      [CLIENT_ERRORS_PATH, 'one'],
      [CLIENT_ERRORS_PATH, 'three'],
    ]);
    await Promise.resolve();
  });
});
