import { describe, expect, it, vi } from 'vitest';
import { openExternalUrlWith } from './external-url';

function deps(replies: Record<string, 'ok' | 'fail'> | null, windowOpens = true) {
  const calls: string[] = [];
  return {
    calls,
    deps: {
      invoke: replies
        ? (vi.fn(async (cmd: string, args?: Record<string, unknown>) => {
            calls.push(`${cmd} ${JSON.stringify(args)}`);
            if (replies[cmd] !== 'ok') throw 'not allowed';
            return null;
          }) as never)
        : null,
      openWindow: (url: string) => (calls.push(`window ${url}`), windowOpens),
      navigate: (url: string) => void calls.push(`navigate ${url}`),
    },
  };
}

describe('openExternalUrl', () => {
  it('in the shell tries the opener, then the shell facility with {path}', async () => {
    const { calls, deps: d } = deps({ 'plugin:shell|open': 'ok' });
    expect(await openExternalUrlWith('https://ruvo.ai/x', d)).toBe(true);
    expect(calls).toEqual([
      'plugin:opener|open_url {"url":"https://ruvo.ai/x"}',
      'plugin:shell|open {"path":"https://ruvo.ai/x"}',
    ]);
  });

  it('falls back to a new window, and to this page only when no window opens', async () => {
    const both = deps({});
    await openExternalUrlWith('mailto:a@b.c', both.deps);
    expect(both.calls.slice(2)).toEqual(['window mailto:a@b.c']);
    const blocked = deps(null, false);
    await openExternalUrlWith('tel:+15551234', blocked.deps);
    expect(blocked.calls).toEqual(['window tel:+15551234', 'navigate tel:+15551234']);
  });

  it.each(['javascript:alert(1)', 'file:///etc/passwd', 'ruvo://login', 'data:text/html,x', '/relative', ''])(
    'refuses %s without calling anything',
    async (url) => {
      const { calls, deps: d } = deps({ 'plugin:shell|open': 'ok' });
      expect(await openExternalUrlWith(url, d)).toBe(false);
      expect(calls).toEqual([]);
    },
  );
});

describe('telephone and text links', () => {
  it.each([
    ['tel:+15551234567', true],
    ['sms:+15551234567', true],
    ['sms:5551234567', true],
    ['sms:', false],
    ['sms:+', false],
    ['tel:(555) 123-4567', false],
    ['sms:(555)1234567', false],
  ])('%s is opened: %s', async (url, opened) => {
    const { calls, deps: d } = deps({ 'plugin:shell|open': 'ok' });
    expect(await openExternalUrlWith(url, d)).toBe(opened);
    expect(calls.length > 0).toBe(opened);
  });
});
