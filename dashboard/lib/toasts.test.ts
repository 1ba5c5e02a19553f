import { describe, expect, it, vi } from 'vitest';
import { createToastList, makeToastId, toastLifetime, type ToastListEnv } from './toasts';

function fakeEnv(ids: Partial<ToastListEnv['ids']> = {}) {
  const timers: { run: () => void; ms: number }[] = [];
  const env: ToastListEnv = {
    ids: { randomUUID: undefined, now: () => 1_700_000_000_000, random: Math.random, ...ids },
    setTimer: (run, ms) => timers.push({ run, ms }),
  };
  return { env, timers };
}

describe('toast list', () => {
  it('appends new toasts below older ones and removes each when its own timer fires', () => {
    const { env, timers } = fakeEnv();
    const list = createToastList(env);
    const plain = list.push({ kind: 'success', title: 'Saved' });
    const offered = list.push({ kind: 'info', title: 'Undo?', action: { label: 'Undo', onClick: () => {} } });
    expect(list.current().map((toast) => toast.title)).toEqual(['Saved', 'Undo?']);
    expect(timers.map((timer) => timer.ms)).toEqual([5000, 8000]);

    timers[0].run();
    expect(list.current().map((toast) => toast.id)).toEqual([offered]);
    timers[1].run();
    expect(list.current()).toEqual([]);
    expect(plain).not.toBe(offered);
  });

  it('keeps every toast: there is no upper limit', () => {
    const list = createToastList(fakeEnv().env);
    for (let i = 0; i < 25; i += 1) list.push({ kind: 'warn', title: `t${i}` });
    expect(list.current()).toHaveLength(25);
  });

  it('dismisses at once, and the later timer finds nothing', () => {
    const { env, timers } = fakeEnv();
    const list = createToastList(env);
    const listener = vi.fn();
    list.subscribe(listener);
    const first = list.push({ kind: 'error', title: 'Failed' });
    list.push({ kind: 'error', title: 'Also failed' });
    list.dismiss(first);
    expect(list.current().map((toast) => toast.title)).toEqual(['Also failed']);
    const calls = listener.mock.calls.length;
    timers[0].run();
    expect(list.current()).toHaveLength(1);
    expect(listener.mock.calls.length).toBe(calls);
  });

  it('runs the action and then removes its toast', () => {
    const list = createToastList(fakeEnv().env);
    const order: string[] = [];
    const id = list.push({
      kind: 'info',
      title: 'Draft ready',
      action: { label: 'Open', onClick: () => order.push(`clicked with ${list.current().length}`) },
    });
    list.act(id);
    expect(order).toEqual(['clicked with 1']);
    expect(list.current()).toEqual([]);
  });

  it('gives two toasts pushed in the same millisecond different ids, also when the random draw repeats', () => {
    const draws = [0.25, 0.25, 0.5];
    const { env } = fakeEnv({ random: () => draws.shift() ?? 0.75 });
    const list = createToastList(env);
    const a = list.push({ kind: 'success', title: 'a' });
    const b = list.push({ kind: 'success', title: 'b' });
    expect(a).toBe('t-1700000000000-250000000');
    expect(b).toBe('t-1700000000000-500000000');
  });

  it('uses a random UUID where one is available', () => {
    expect(makeToastId({ randomUUID: () => 'uuid-1', now: () => 0, random: () => 0 })).toBe('uuid-1');
    expect(toastLifetime({ kind: 'info', title: 'x' })).toBe(5000);
  });
});
