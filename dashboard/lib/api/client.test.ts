import { describe, expect, it } from 'vitest';
import { fakePage, json, text, type FakePageOptions } from '../testing/fake-page';
import { createApiClient, PAGE_INSTEAD_OF_DATA, PREVIEW_OFFLINE_MESSAGE } from './client';
import { ApiError, isNetworkError } from './errors';

const failedFetch = () => new TypeError('Failed to fetch');

function client(options: FakePageOptions = {}) {
  const page = fakePage(options);
  return { ...page, ...createApiClient(page.env) };
}

async function outcome(promise: Promise<unknown>) {
  try {
    return { value: await promise };
  } catch (error) {
    return { error };
  }
}

describe('where apiFetch sends a request', () => {
  const settings = '/v1/dashboard/settings';
  it.each<
    [
      string,
      FakePageOptions & { requireNetwork?: boolean },
      { value?: unknown; error?: string; local: number; sent: number },
    ]
  >([
    [
      'offline: the local answer wins, the network is not asked',
      { online: false, localAnswer: { mode: 'live' } },
      { value: { mode: 'live' }, local: 1, sent: 0 },
    ],
    [
      'offline: requireNetwork is not consulted',
      { online: false, localAnswer: { mode: 'live' }, requireNetwork: true },
      { value: { mode: 'live' }, local: 1, sent: 0 },
    ],
    [
      'offline: a passthrough goes to the network',
      { online: false, replies: [json({ from: 'net' })] },
      { value: { from: 'net' }, local: 1, sent: 1 },
    ],
    [
      'online: the network answers first',
      { localAnswer: { from: 'local' }, replies: [json({ from: 'net' })] },
      { value: { from: 'net' }, local: 0, sent: 1 },
    ],
    [
      'online: a network error is answered locally',
      { localAnswer: { from: 'local' }, replies: [failedFetch()] },
      { value: { from: 'local' }, local: 1, sent: 1 },
    ],
    [
      'online: a passthrough re-raises the network error',
      { replies: [failedFetch()] },
      { error: 'Failed to fetch', local: 1, sent: 1 },
    ],
    [
      'online: requireNetwork never falls back',
      { localAnswer: { from: 'local' }, replies: [failedFetch()], requireNetwork: true },
      { error: 'Failed to fetch', local: 0, sent: 1 },
    ],
    [
      'online: a 500 is never answered locally',
      { localAnswer: { from: 'local' }, replies: [json({ detail: 'down' }, 500)] },
      { error: 'down', local: 0, sent: 1 },
    ],
  ])('%s', async (_name, options, expected) => {
    const page = client(options);
    const result = await outcome(page.apiFetch(settings, { requireNetwork: options.requireNetwork }));
    if (expected.error) expect((result.error as Error).message).toBe(expected.error);
    else expect(result.value).toEqual(expected.value);
    expect({ local: page.local.length, sent: page.sent.length }).toEqual({
      local: expected.local,
      sent: expected.sent,
    });
  });

  it('turns a refusal of the offline back end into a 404 ApiError carrying its text as detail', async () => {
    const page = client({
      online: false,
      localAnswer: () => {
        throw new Error('Wrong username or password.');
      },
    });
    const { error } = await outcome(page.apiFetch('/v1/dashboard/auth/login', { method: 'POST' }));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({
      message: 'Wrong username or password.',
      status: 404,
      payload: { detail: 'Wrong username or password.' },
    });
  });

  it('rejects a request its caller aborted and never answers it locally', async () => {
    const page = client({ localAnswer: { from: 'local' }, replies: [json({})] });
    const controller = new AbortController();
    controller.abort();
    const { error } = await outcome(page.apiFetch('/v1/dashboard/snapshot', { signal: controller.signal }));
    expect((error as Error).name).toBe('AbortError');
    expect(page.local).toEqual([]);
  });

  it('fails a same-origin /api reply that is a web page, so no write is reported as done', async () => {
    const page = '<!DOCTYPE html><html><body>Ruvo</body></html>';
    const offline = client({
      online: false,
      shell: true,
      apiBase: '',
      replies: [text(page, 200, 'OK', { 'Content-Type': 'text/html; charset=utf-8' })],
    });
    const { error } = await outcome(offline.apiFetch('/v1/dashboard/voice/test-call', { method: 'POST' }));
    expect(offline.sent[0].url).toBe('/api/v1/dashboard/voice/test-call');
    expect(error).toBeInstanceOf(TypeError);
    expect(isNetworkError(error)).toBe(true);
    expect((error as Error).message).toBe(PAGE_INSTEAD_OF_DATA);

    // In a browser the same reply counts as a network failure, so the offline back end may answer instead.
    const browser = client({
      localAnswer: { from: 'local' },
      replies: [text(page, 200, 'OK', { 'Content-Type': 'text/html' })],
    });
    expect(await browser.apiFetch('/v1/dashboard/settings')).toEqual({ from: 'local' });
  });

  it.each([
    [
      'the shell uses the built-in base without trailing slashes',
      { shell: true, apiBase: 'https://api.example.test//' },
      '/v1/x',
      'https://api.example.test/v1/x',
    ],
    [
      'a browser uses the same-origin prefix',
      { shell: false, apiBase: 'https://api.example.test' },
      '/v1/x',
      '/api/v1/x',
    ],
    [
      'the shell without an absolute base uses the prefix',
      { shell: true, apiBase: 'api.example.test' },
      '/v1/x',
      '/api/v1/x',
    ],
    ['an absolute path is used as it is', { shell: true }, 'http://127.0.0.1:9/v1/x', 'http://127.0.0.1:9/v1/x'],
  ])('%s', async (_name, options, path, url) => {
    const page = client({ ...options, replies: [json({})] });
    await page.apiFetch(path);
    expect(page.sent[0].url).toBe(url);
  });
});

describe('headers of a request', () => {
  const form = new FormData();
  it.each<
    [string, FakePageOptions, Parameters<ReturnType<typeof createApiClient>['apiFetch']>[1], Record<string, string>]
  >([
    [
      'shell: bearer token, JSON body',
      { shell: true, token: 'tok-1' },
      { method: 'POST', body: '{}' },
      { authorization: 'Bearer tok-1', 'content-type': 'application/json' },
    ],
    [
      'shell: unauthenticated sends no token',
      { shell: true, token: 'tok-1' },
      { method: 'POST', body: '{}', unauthenticated: true },
      { 'content-type': 'application/json' },
    ],
    [
      'browser: CSRF cookie, percent-decoded, on a POST',
      { cookies: 'a=1; ruvo_csrf=ab%2Fcd; b=2' },
      { method: 'post', body: '{}' },
      { 'x-csrf-token': 'ab/cd', 'content-type': 'application/json' },
    ],
    ['browser: a GET never carries the CSRF header', { cookies: 'ruvo_csrf=abc' }, {}, {}],
    ['browser: a POST without the cookie carries none', { cookies: 'other=1' }, { method: 'POST' }, {}],
    [
      'the caller keeps its own content type and authorization',
      { token: 'tok-1' },
      { method: 'PUT', body: 'x', headers: { 'Content-Type': 'text/plain', Authorization: 'Basic zz' } },
      { 'content-type': 'text/plain', authorization: 'Basic zz' },
    ],
    ['form data gets no content type of ours', {}, { method: 'POST', body: form }, {}],
  ])('%s', async (_name, options, request, headers) => {
    const page = client({ ...options, replies: [json({})] });
    await page.apiFetch('/v1/dashboard/x', request);
    expect(page.sent[0].headers).toEqual(headers);
    expect(page.sent[0].init.credentials).toBe('include');
  });
});

describe('replies', () => {
  it.each<[string, Response, { value?: unknown; message?: string; status?: number; payload?: unknown }]>([
    ['an empty success is null', text('', 200), { value: null }],
    ['a body that is not JSON is kept as text', text('plain words', 200), { value: 'plain words' }],
    [
      'an empty failed reply names status and status text',
      text('', 500, 'Internal Server Error'),
      { message: '500 Internal Server Error', status: 500, payload: null },
    ],
    [
      'a failed reply that is not JSON carries its text',
      text('bad gateway', 502, 'Bad Gateway'),
      { message: '502 Bad Gateway', status: 502, payload: 'bad gateway' },
    ],
    [
      'a 422 names the fields of its detail list',
      json(
        {
          detail: [
            { loc: ['body', 'owner_alert_phone'], msg: 'bad' },
            { loc: ['body', 'notification_email'], msg: 'x' },
            { loc: ['body', 'foo_bar'], type: 'extra_forbidden' },
          ],
        },
        422,
      ),
      {
        message: 'Your mobile: bad. Alert email: enter a valid email or skip. foo bar: this field is not accepted',
        status: 422,
      },
    ],
  ])('%s', async (_name, reply, expected) => {
    const page = client({ replies: [reply] });
    const result = await outcome(page.apiFetch('/v1/dashboard/x'));
    if ('value' in expected) return expect(result.value).toEqual(expected.value);
    expect(result.error).toBeInstanceOf(ApiError);
    expect(result.error).toMatchObject(expected);
  });
});

describe('an expired session (401)', () => {
  const unauthorized = () => json({ detail: 'Not signed in' }, 401);
  it.each<[string, FakePageOptions, Record<string, boolean>, string[], number]>([
    [
      'browser on a dashboard page: back to sign-in, then here',
      { path: '/dashboard/customers' },
      {},
      ['/login?next=%2Fdashboard%2Fcustomers'],
      1,
    ],
    ['browser elsewhere: plain sign-in', { path: '/onboarding' }, {}, ['/login'], 1],
    ['a page that handles its own failures', { path: '/reset/abc' }, {}, [], 0],
    ['the sign-in page itself', { path: '/login' }, {}, [], 0],
    ['ignoreUnauthorized', { path: '/dashboard' }, { ignoreUnauthorized: true }, [], 0],
    ['unauthenticated', { path: '/dashboard' }, { unauthenticated: true }, [], 0],
  ])('%s', async (_name, options, flags, replaced, cleared) => {
    const page = client({ ...options, replies: [unauthorized()] });
    const { error } = await outcome(page.apiFetch('/v1/dashboard/me', flags));
    expect(error).toMatchObject({ status: 401, message: 'Not signed in' });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(page.replaced).toEqual(replaced);
    expect(page.cleared.count).toBe(cleared);
  });

  it('in the shell, five parallel 401s start one recovery and one clear_dashboard_session', async () => {
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    const calls: string[] = [];
    const page = client({
      shell: true,
      token: 'tok',
      replies: [unauthorized()],
      invoke: (async (cmd: string) => {
        calls.push(cmd);
        await held;
        return null;
      }) as never,
    });
    const results = await Promise.all(
      Array.from({ length: 5 }, () => outcome(page.apiFetch('/v1/dashboard/snapshot'))),
    );
    expect(results.every((result) => (result.error as ApiError).status === 401)).toBe(true);
    release();
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(calls).toEqual(['clear_dashboard_session']);
    expect(page.cleared.count).toBe(1);
    expect(page.replaced).toEqual(['/login']);
  });

  it('in the shell without an invoke function, goes to sign-in at once', async () => {
    const page = client({ shell: true, invoke: null, replies: [unauthorized()] });
    await outcome(page.apiFetch('/v1/dashboard/snapshot'));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(page.replaced).toEqual(['/login']);
    expect(page.cleared.count).toBe(0);
  });
});

describe('voice preview', () => {
  it('is refused offline without asking anyone', async () => {
    const page = client({ online: false });
    const { error } = await outcome(page.previewVoice('Hello'));
    expect(error).toMatchObject({ message: PREVIEW_OFFLINE_MESSAGE, status: 404, payload: null });
    expect(page.sent).toEqual([]);
  });

  it('posts the text with engine and voice and reads the reply headers, else the request, else defaults', async () => {
    const audio = new Response(new Uint8Array([1, 2, 3]), {
      headers: { 'Content-Type': 'audio/wav', 'X-Ruvo-Voice-Name': 'Ava' },
    });
    const page = client({ shell: true, token: 'tok', replies: [audio] });
    const signal = new AbortController().signal;
    const preview = await page.previewVoice('Hi', 'cartesia', 'v-1', signal);
    expect(page.sent[0]).toMatchObject({
      url: 'https://api.example.test/v1/dashboard/voice/preview',
      headers: { authorization: 'Bearer tok', 'content-type': 'application/json' },
      init: {
        method: 'POST',
        credentials: 'include',
        signal,
        body: '{"text":"Hi","engine":"cartesia","voice_id":"v-1"}',
      },
    });
    expect({ ...preview, audio: preview.audio.size }).toEqual({
      audio: 3,
      type: 'audio/wav',
      engine: 'cartesia',
      voice: 'Ava',
    });

    const bare = client({ replies: [new Response(new Uint8Array([1]))] });
    const fallback = await bare.previewVoice('Hi');
    expect(JSON.parse(bare.sent[0].init.body as string)).toEqual({ text: 'Hi' });
    expect({ type: fallback.type, engine: fallback.engine, voice: fallback.voice }).toEqual({
      type: 'audio/mpeg',
      engine: 'ruvo-studio',
      voice: 'default',
    });
  });

  it.each([
    [json({ detail: 'Engine busy' }, 503), 'Engine busy'],
    [text('', 500, 'Internal Server Error'), '500 Internal Server Error'],
  ])('rejects a failed reply without payload and without the 401 handling', async (reply, message) => {
    const page = client({ replies: [reply] });
    expect((await outcome(page.previewVoice('Hi'))).error).toMatchObject({ message, payload: null });
    expect(page.replaced).toEqual([]);
  });
});

describe('voice-sample upload', () => {
  const sample = new Blob(['RIFF'], { type: 'audio/wav' });
  it('offline: asks the offline back end first; its refusal is a 400', async () => {
    const answered = client({ online: false, localAnswer: { state: 'cloning' } });
    expect(await answered.uploadChatterboxClone(sample)).toEqual({ state: 'cloning' });
    expect(answered.local[0].options.body).toBeInstanceOf(FormData);

    const refused = client({
      online: false,
      localAnswer: () => {
        throw new Error('Too short');
      },
    });
    expect((await outcome(refused.uploadChatterboxClone(sample))).error).toMatchObject({
      message: 'Too short',
      status: 400,
      payload: { detail: 'Too short' },
    });
  });

  it('online: posts the form with the credentials and no content type of its own', async () => {
    const page = client({ shell: true, token: 'tok', replies: [json({ state: 'ready' })] });
    expect(await page.uploadChatterboxClone(sample)).toEqual({ state: 'ready' });
    expect(page.sent[0].url).toBe('https://api.example.test/v1/dashboard/voice/chatterbox/clone');
    expect(page.sent[0].headers).toEqual({ authorization: 'Bearer tok' });
    expect((page.sent[0].init.body as FormData).get('file')).toBeInstanceOf(Blob);
  });

  it('a failed reply uses the detail message and skips the 401 handling', async () => {
    const page = client({ replies: [json({ detail: [{ loc: ['file'], msg: 'too long' }] }, 401)] });
    expect((await outcome(page.uploadChatterboxClone(sample))).error).toMatchObject({
      message: 'file: too long',
      status: 401,
    });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(page.replaced).toEqual([]);
  });
});

describe('the 401 hand-off to sign-in', () => {
  it.each([
    ['/dashboard/customers/', '/login?next=%2Fdashboard%2Fcustomers'],
    ['/dashboard/', '/login?next=%2Fdashboard'],
    ['/dashboard/settings/texting', '/login?next=%2Fdashboard%2Fsettings%2Ftexting'],
    ['/onboarding/', '/login'],
  ])('from %s goes to %s', async (path, target) => {
    const page = client({ path, replies: [json({ detail: 'Not signed in' }, 401)] });
    await outcome(page.apiFetch('/v1/dashboard/me'));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(page.replaced).toEqual([target]);
  });
});
