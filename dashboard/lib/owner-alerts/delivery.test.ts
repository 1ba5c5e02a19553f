import { describe, expect, it } from 'vitest';
import type { ToastInput } from '../toasts';
import { handleAlertClick, raiseAlert, type NotificationPort } from './delivery';

const event = {
  cursor: 1,
  title: 'New booking',
  body: 'Priya, Thursday',
  href: '/dashboard/appointments',
  id: 'a1',
  kind: 'booking',
};

function port(granted: boolean, answer = 'denied', failSend = false) {
  const sent: unknown[] = [];
  const asked: string[] = [];
  const notifications: NotificationPort = {
    isPermissionGranted: async () => granted,
    requestPermission: async () => {
      asked.push('ask');
      return answer;
    },
    send: async (options) => {
      if (failSend) throw new Error('no service');
      sent.push(options);
    },
  };
  return { notifications, sent, asked };
}

describe('raising an owner alert', () => {
  it.each<[string, ReturnType<typeof port> | null, number, number]>([
    ['permitted: a desktop notification', port(true), 1, 0],
    ['granted on asking: a desktop notification', port(false, 'granted'), 1, 0],
    ['refused: a toast', port(false, 'denied'), 0, 1],
    ['a failing facility: a toast', port(true, 'granted', true), 0, 1],
    ['in a browser: a toast', null, 0, 1],
  ])('%s', async (_name, shell, notified, toasted) => {
    const toasts: ToastInput[] = [];
    await raiseAlert(event, { notifications: shell?.notifications ?? null, toast: (t) => toasts.push(t) });
    expect(shell?.sent.length ?? 0).toBe(notified);
    expect(toasts).toHaveLength(toasted);
    if (notified) {
      expect(shell!.sent[0]).toEqual({
        title: 'New booking',
        body: 'Priya, Thursday',
        extra: { href: '/dashboard/appointments', id: 'a1', kind: 'booking' },
        autoCancel: true,
      });
    }
    if (toasted) expect(toasts[0]).toEqual({ kind: 'info', title: 'New booking', description: 'Priya, Thursday' });
  });
});

describe('a click on a desktop notification', () => {
  const click = (href: unknown, revealFails = false) => {
    const calls: string[] = [];
    const run = handleAlertClick(
      { actionId: 'tap', notification: { id: 1, extra: { href } } },
      {
        revealWindow: async () => {
          calls.push('reveal');
          if (revealFails) throw new Error('no window');
        },
        showMainWindow: async () => calls.push('show_main_window'),
        navigate: (path) => calls.push(`go ${path}`),
      },
    );
    return run.then(() => calls);
  };

  it.each<[string, unknown, string[]]>([
    ['a dashboard path', '/dashboard/appointments', ['reveal', 'reveal', 'go /dashboard/appointments']],
    ['an outside address', 'https://evil.test/dashboard', ['reveal']],
    ['another host written as a path', '//evil.test/dashboard', ['reveal']],
    ['a backslash path', '/dashboard\\..\\evil', ['reveal']],
    ['no href', undefined, ['reveal']],
  ])('%s', async (_name, href, calls) => {
    expect(await click(href)).toEqual(calls);
  });

  it('falls back to the show_main_window command', async () => {
    expect(await click(undefined, true)).toEqual(['reveal', 'show_main_window']);
  });
});
