import { describe, expect, it } from 'vitest';
import { memoryStorage } from '../page-storage';
import { chatFailureText, FAILURE_TEXTS } from './messages';
import {
  CHAT_HISTORY_PREFIX,
  CHAT_SESSION_KEY,
  chatEndpoint,
  chatSessionId,
  LocalChatError,
  sendChatMessageWith,
  type ChatDeps,
} from './send';
import { downwardSpeed, sheetReleaseCloses } from './sheet';

function deps(reply: () => Response | Promise<Response>, token: string | null = 'tok') {
  const storage = memoryStorage();
  const requests: { url: string; init: RequestInit }[] = [];
  const chat: ChatDeps = {
    token: () => token,
    storage,
    fetch: (async (url: string, init: RequestInit) => {
      requests.push({ url, init });
      return reply();
    }) as typeof fetch,
    endpoint: 'https://ruvo.test/api/dashboard/chat',
    supportMailbox: 'support@ruvo.test',
  };
  return { chat, storage, requests };
}

const json = (status: number, body: unknown) =>
  new Response(JSON.stringify(body), { status, headers: { 'Content-Type': 'application/json' } });

async function failureOf(run: Promise<unknown>) {
  try {
    await run;
  } catch (error) {
    return error as LocalChatError;
  }
  throw new Error('no failure');
}

describe('sendChatMessage', () => {
  it('posts the question with the session id and the bearer token, and returns the trimmed answer', async () => {
    const { chat, storage, requests } = deps(() =>
      json(200, { text: '  Busy week.  ', suggestions: ['More?', 3, null, 'Why?'] }),
    );
    expect(await sendChatMessageWith(chat, 's-1', 'How?')).toEqual({
      text: 'Busy week.',
      suggestions: ['More?', 'Why?'],
    });
    expect(requests[0].url).toBe('https://ruvo.test/api/dashboard/chat');
    expect(requests[0].init.headers).toEqual({ 'Content-Type': 'application/json', Authorization: 'Bearer tok' });
    expect(JSON.parse(requests[0].init.body as string)).toEqual({ session_id: 's-1', message: 'How?' });
    expect(JSON.parse(storage.getItem(`${CHAT_HISTORY_PREFIX}s-1`)!)).toEqual([
      { role: 'user', content: 'How?' },
      { role: 'assistant', content: 'Busy week.' },
    ]);
  });

  it.each<[string, () => Response | Promise<Response>, string, string]>([
    [
      '503 without a body',
      () => new Response('', { status: 503 }),
      'server',
      "Ask Ruvo isn't connected to the brain yet -- contact support@ruvo.test to enable it.",
    ],
    ['503 with a message', () => json(503, { message: 'Down for upgrades.' }), 'server', 'Down for upgrades.'],
    ['500 with a message', () => json(500, { message: 'Brain overloaded.' }), 'server', 'Brain overloaded.'],
    ['500 without one', () => new Response('oops', { status: 500 }), 'server', 'Chat proxy returned 500.'],
    ['401', () => json(401, {}), 'auth', FAILURE_TEXTS.auth],
    ['403', () => json(403, {}), 'auth', FAILURE_TEXTS.auth],
    ['429', () => json(429, {}), 'rate_limited', FAILURE_TEXTS.rate_limited],
    ['a network failure', () => Promise.reject(new TypeError('Failed to fetch')), 'network', FAILURE_TEXTS.network],
  ])('%s', async (_name, reply, code, shown) => {
    const { chat, storage } = deps(reply);
    const error = await failureOf(sendChatMessageWith(chat, 's-1', 'Hi'));
    expect(error.code).toBe(code);
    expect(chatFailureText(error)).toBe(shown);
    expect(storage.getItem(`${CHAT_HISTORY_PREFIX}s-1`)).toBeNull();
  });

  it('without a token sends nothing', async () => {
    const { chat, requests } = deps(() => json(200, {}), null);
    const error = await failureOf(sendChatMessageWith(chat, 's-1', 'Hi'));
    expect(error.code).toBe('missing_session');
    expect(chatFailureText(error)).toBe(FAILURE_TEXTS.missing_session);
    expect(requests).toEqual([]);
  });

  it('takes a reply without text as an empty answer without suggestions', async () => {
    const { chat } = deps(() => json(200, { suggestions: 'x' }));
    expect(await sendChatMessageWith(chat, 's-1', 'Hi')).toEqual({ text: '', suggestions: [] });
  });

  it('cuts 45 stored turns to the last 40 before adding the new one, and stores 40', async () => {
    const { chat, storage } = deps(() => json(200, { text: 'ok' }));
    const stored = Array.from({ length: 45 }, (_, i) => ({ role: i % 2 ? 'assistant' : 'user', content: `t${i}` }));
    storage.setItem(`${CHAT_HISTORY_PREFIX}s-1`, JSON.stringify(stored));
    await sendChatMessageWith(chat, 's-1', 'new');
    const turns = JSON.parse(storage.getItem(`${CHAT_HISTORY_PREFIX}s-1`)!) as { content: string }[];
    expect(turns).toHaveLength(40);
    expect(turns[0].content).toBe('t7');
    expect(turns.slice(-2).map((turn) => turn.content)).toEqual(['new', 'ok']);
  });

  it('shows any other failure with the fixed text', () => {
    expect(chatFailureText(new Error('boom'))).toBe(
      'I had trouble reaching the brain right now.  Try again in a moment.',
    );
  });
});

describe('the chat session and endpoint', () => {
  it('makes the session id once and keeps it', () => {
    const storage = memoryStorage();
    const id = chatSessionId(storage, () => 'abc');
    expect(id).toBe('s-abc');
    expect(chatSessionId(storage, () => 'other')).toBe('s-abc');
    expect(storage.getItem(CHAT_SESSION_KEY)).toBe('s-abc');
  });

  it('puts the chat path on the web site origin', () => {
    expect(chatEndpoint('https://ruvo.ai/some/page')).toBe('https://ruvo.ai/api/dashboard/chat');
    expect(chatEndpoint('')).toBe('');
  });
});

describe('the bottom sheet', () => {
  it.each<[number, number, boolean]>([
    [121, 0, true],
    [120, 0, false],
    [30, 601, true],
    [30, 600, false],
    [-50, -900, false],
  ])('released at %i px and %i px/s closes: %s', (offset, speed, closes) => {
    expect(sheetReleaseCloses(offset, speed)).toBe(closes);
  });

  it('measures the downward speed', () => {
    expect(downwardSpeed({ y: 0, t: 1000 }, { y: 30, t: 1050 })).toBe(600);
    expect(downwardSpeed({ y: 0, t: 1000 }, { y: 30, t: 1000 })).toBe(0);
  });
});
