import { describe, expect, it } from 'vitest';
import { ApiError } from '../api/errors';
import {
  applicationServerKey,
  enableWebPush,
  NO_WEB_PUSH,
  PUSH_NOT_CONFIGURED,
  pushFailureMessage,
  REGISTRATION_WAIT_MS,
  type WebPushDeps,
} from './web-push';

function deps(changes: Partial<WebPushDeps> = {}) {
  const log: string[] = [];
  const registration = {
    pushManager: {
      subscribe: async (options: { userVisibleOnly: boolean; applicationServerKey: Uint8Array }) => {
        log.push(`subscribe:${options.userVisibleOnly}:${[...options.applicationServerKey].join(',')}`);
        return { toJSON: () => ({ endpoint: 'https://push.test/1', keys: { p256dh: 'P', auth: 'A' } }) };
      },
    },
  };
  const all: WebPushDeps = {
    vapidKey: async () => {
      log.push('vapid');
      return { vapid_public_key: 'AQID-_8' };
    },
    subscribe: async (body) => void log.push(`post:${JSON.stringify(body)}`),
    serviceWorker: { getRegistration: async () => registration, ready: Promise.resolve(registration) },
    hasPushManager: true,
    sleep: () => new Promise(() => {}),
    ...changes,
  };
  return { deps: all, log };
}

describe('the application server key', () => {
  it.each([
    ['AQID', [1, 2, 3]],
    ['-_8', [251, 255]],
    ['AQ', [1]],
  ])('%j decodes to %j', (key, bytes) => expect([...applicationServerKey(key)]).toEqual(bytes));
});

describe('enabling Web Push', () => {
  it('fetches the key, subscribes user-visible only with its bytes and posts the subscription', async () => {
    const { deps: d, log } = deps();
    await enableWebPush(d);
    expect(log).toEqual([
      'vapid',
      'subscribe:true:1,2,3,251,255',
      'post:{"endpoint":"https://push.test/1","p256dh":"P","auth":"A"}',
    ]);
  });

  it('fails after fetching the key when the page has no push support', async () => {
    const { deps: d, log } = deps({ hasPushManager: false });
    await expect(enableWebPush(d)).rejects.toThrow(NO_WEB_PUSH);
    expect(log).toEqual(['vapid']);
  });

  it('fails at once, not configured, when no worker is registered', async () => {
    const { deps: d } = deps({
      serviceWorker: { getRegistration: async () => undefined, ready: new Promise(() => {}) },
    });
    await expect(enableWebPush(d)).rejects.toThrow(PUSH_NOT_CONFIGURED);
  });

  it('gives up on a registration that never becomes ready once the bounded wait is over', async () => {
    const waits: number[] = [];
    const { deps: d } = deps({
      serviceWorker: { getRegistration: async () => ({}), ready: new Promise(() => {}) },
      sleep: async (ms) => void waits.push(ms),
    });
    await expect(enableWebPush(d)).rejects.toThrow(PUSH_NOT_CONFIGURED);
    expect(waits).toEqual([REGISTRATION_WAIT_MS]);
  });

  it.each([
    [new ApiError('No VAPID key', 503), 'No VAPID key'],
    [new Error(''), PUSH_NOT_CONFIGURED],
    ['weird', PUSH_NOT_CONFIGURED],
  ])('a failure %j reads %j', (error, message) => expect(pushFailureMessage(error)).toBe(message));
});
