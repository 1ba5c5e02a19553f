import { describe, expect, it } from 'vitest';
import type { ToastInput } from '../toasts';
import type { DeviceVoice } from './device-voices';
import type { VoiceProvidersReply } from './engines';
import {
  createVoicePreviewPlayer,
  PREVIEW_UNAVAILABLE,
  type PlayerAudio,
  type PlayerEnv,
  type PlayerSpeech,
  type PlayerUtterance,
} from './preview-player';

class FakeAudio implements PlayerAudio {
  src = '';
  volume = 1;
  paused = true;
  onended: (() => void) | null = null;
  onerror: (() => void) | null = null;
  onplaying: (() => void) | null = null;
  refuse: Error | null = null;
  async play() {
    if (this.refuse) throw this.refuse;
    this.paused = false;
    this.onplaying?.();
  }
  pause() {
    this.paused = true;
  }
  removeAttribute() {
    this.src = '';
  }
  load() {}
}

function fakeSpeech(voices: DeviceVoice[] = []) {
  const spoken: PlayerUtterance[] = [];
  const listeners = new Set<() => void>();
  let cancels = 0;
  const speech: PlayerSpeech = {
    getVoices: () => voices,
    speak: (utterance) => spoken.push(utterance),
    cancel: () => {
      cancels += 1;
    },
    addEventListener: (_type, listener) => listeners.add(listener),
    removeEventListener: (_type, listener) => listeners.delete(listener),
  };
  return { speech, spoken, listeners, cancels: () => cancels };
}

interface Options {
  speech?: PlayerSpeech | null;
  providers?: () => Promise<VoiceProvidersReply>;
}

function setUp({ speech = null, providers = async () => ({}) }: Options = {}) {
  const audio = new FakeAudio();
  const toasts: ToastInput[] = [];
  const requests: { text: string; engine: string; voiceId: string; signal: AbortSignal; settle: Deferred }[] = [];
  const revoked: string[] = [];
  const loads: string[] = [];
  const clipOf = new Map<Blob, string>();
  let urls = 0;
  let present = speech;
  const env: PlayerEnv = {
    speech: () => present,
    makeUtterance: (text) =>
      ({
        text,
        rate: 1,
        pitch: 1,
        volume: 1,
        lang: '',
        voice: null,
        onstart: null,
        onend: null,
        onerror: null,
      }) as PlayerUtterance,
    makeAudio: () => audio,
    previewVoice: (text, engine, voiceId, signal) => {
      const settle = deferred();
      requests.push({ text, engine, voiceId, signal, settle });
      return settle.promise;
    },
    loadClip: async (src) => {
      loads.push(src);
      const blob = new Blob([src]);
      clipOf.set(blob, src);
      return blob;
    },
    loadProviders: providers,
    createObjectURL: (blob) => `blob:${clipOf.get(blob) ?? ++urls}`,
    revokeObjectURL: (url) => revoked.push(url),
    notify: (toast) => toasts.push(toast),
  };
  const player = createVoicePreviewPlayer(env);
  player.start();
  const dropSpeech = () => {
    present = null;
  };
  return { player, audio, toasts, requests, revoked, dropSpeech, loads };
}

interface Deferred {
  promise: Promise<{ audio: Blob }>;
  resolve: (value: { audio: Blob }) => void;
  reject: (error: unknown) => void;
}
function deferred(): Deferred {
  let resolve!: Deferred['resolve'];
  let reject!: Deferred['reject'];
  const promise = new Promise<{ audio: Blob }>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

const flush = () => new Promise((resolve) => setTimeout(resolve, 0));
const selection = { persona: 'calm', voiceId: 'heart' } as const;

describe('the studio engine', () => {
  it('plays the matching clip at once and never asks the server', async () => {
    const { player, audio, requests, loads } = setUp();
    player.speak('That sounds urgent — page the on-call tech.', { id: 'emergency' });
    expect(player.state()).toMatchObject({ speaking: true, playingId: 'emergency' });
    await flush();
    expect(audio.src).toBe('blob:/audio/ruvo-studio/sample-emergency.mp3');
    audio.onended?.();
    expect(player.state()).toMatchObject({ speaking: false, playingId: null });
    expect(requests).toEqual([]);
    player.speak('page the on call tech', { id: 'again' });
    expect(audio.src).toBe('blob:/audio/ruvo-studio/sample-emergency.mp3');
    expect(loads).toEqual(['/audio/ruvo-studio/sample-emergency.mp3']);
  });

  it('reports an element error and a refused play', async () => {
    const { player, audio } = setUp();
    const errors: string[] = [];
    player.speak('hello there', { id: 'a', onError: (message) => errors.push(message) });
    await flush();
    audio.onerror?.();
    audio.refuse = new Error('NotAllowedError: play() needs a gesture');
    player.speak('hello there', { id: 'b', onError: (message) => errors.push(message) });
    await flush();
    expect(errors).toEqual(['Bundled audio failed to play.', 'NotAllowedError: play() needs a gesture']);
    expect(player.state().playingId).toBeNull();
  });

  it('ignores an empty text', () => {
    const { player, audio } = setUp();
    player.speak('   ', { id: 'x' });
    expect(audio.src).toBe('');
    expect(player.state().playingId).toBeNull();
  });

  it('drops a clip still loading when the next preview starts, and releases the clips on leaving', async () => {
    const { player, audio, revoked } = setUp();
    player.speak('closed for the day', { id: 'one' });
    player.speak('help with a quote', { id: 'two' });
    await flush();
    expect(audio.src).toBe('blob:/audio/ruvo-studio/sample-quote.mp3');
    expect(player.state().playingId).toBe('two');
    player.dispose();
    expect(revoked).toEqual(['blob:/audio/ruvo-studio/sample-quote.mp3']);
  });
});

describe('previewItem', () => {
  it('toggles an item and lets another take over', async () => {
    const { player, audio, toasts } = setUp();
    player.previewItem('persona-warm', 'Hello!', 'Warm', selection);
    expect(player.state().playingId).toBe('persona-warm');
    expect(toasts.at(-1)).toEqual({ kind: 'info', title: 'Previewing · Calm', description: 'Warm · Ruvo Studio' });
    player.previewItem('persona-warm', 'Hello!', 'Warm', selection);
    expect(player.state().playingId).toBeNull();
    expect(audio.paused).toBe(true);
    player.previewItem('quote', 'Happy to help with a quote.', 'Quote request', selection);
    player.previewItem('confirm', 'just confirming we re still on', 'Day-of confirmation', selection);
    expect(player.state().playingId).toBe('confirm');
    await flush();
    expect(audio.src).toBe('blob:/audio/ruvo-studio/sample-confirm.mp3');
  });

  it('on the browser engine without speech synthesis only warns', () => {
    const { player, audio, toasts } = setUp({ speech: null });
    player.setEngine('browser');
    player.previewItem('quote', 'Happy to help with a quote.', 'Quote request', selection);
    expect(toasts).toEqual([PREVIEW_UNAVAILABLE]);
    expect(audio.src).toBe('');
  });

  it('warns once speech synthesis goes away after the browser engine was chosen', () => {
    const { speech, spoken } = fakeSpeech();
    const { player, toasts, dropSpeech } = setUp({ speech });
    player.setEngine('browser');
    dropSpeech();
    player.previewItem('quote', 'Happy to help with a quote.', 'Quote request', selection);
    expect(toasts).toEqual([PREVIEW_UNAVAILABLE]);
    expect(spoken).toEqual([]);
    expect(player.state().speechUnsupported).toBe(true);
  });

  it('names the engine in the warning of a failed preview', async () => {
    const { player, toasts, requests } = setUp();
    player.setEngine('chatterbox');
    player.previewItem('engine-test', 'Hi', 'Audio engine test', selection);
    requests[0].settle.reject(new Error('Cloud voice previews are not available'));
    await flush();
    expect(toasts.at(-1)).toEqual({
      kind: 'warn',
      title: 'Lifelike preview failed',
      description: 'Cloud voice previews are not available',
    });
    expect(player.state()).toMatchObject({ fetching: false, playingId: null, speaking: false });
  });
});

describe('server previews', () => {
  it('abort the one in flight when the next starts, and play only the last', async () => {
    const { player, audio, requests, revoked } = setUp();
    player.setEngine('openai');
    const errors: string[] = [];
    player.speak('first', { id: 'one', voiceId: 'bella', onError: (message) => errors.push(message) });
    expect(player.state()).toMatchObject({ fetching: true, playingId: 'one' });
    player.speak('second', { id: 'two', persona: 'warm' });
    expect(requests[0].signal.aborted).toBe(true);
    expect(requests.map((request) => [request.engine, request.voiceId])).toEqual([
      ['openai', 'bella'],
      ['openai', 'warm'],
    ]);
    requests[0].settle.reject(new DOMException('aborted', 'AbortError'));
    requests[1].settle.resolve({ audio: new Blob(['x']) });
    await flush();
    expect(errors).toEqual([]);
    expect(audio.src).toBe('blob:1');
    expect(player.state()).toMatchObject({ speaking: true, playingId: 'two', fetching: true });
    audio.onended?.();
    expect(revoked).toEqual(['blob:1']);
    expect(player.state()).toMatchObject({ speaking: false, playingId: null, fetching: false });
  });

  it('let go of everything when the screen is left', async () => {
    const { player, audio, requests, revoked } = setUp();
    player.setEngine('openai');
    player.speak('first', { id: 'one' });
    requests[0].settle.resolve({ audio: new Blob(['x']) });
    await flush();
    player.dispose();
    expect(audio.paused).toBe(true);
    expect(audio.src).toBe('');
    expect(revoked).toEqual(['blob:1']);
    player.speak('again', { id: 'two' });
    expect(requests).toHaveLength(1);
  });
});

describe('the browser engine', () => {
  const voices: DeviceVoice[] = [
    { name: 'Daniel', lang: 'en-GB', localService: true, default: false },
    { name: 'Samantha', lang: 'en-US', localService: true, default: true },
  ];

  it("speaks with the style's rate and pitch and its best voice; the id shows once speech starts", () => {
    const { speech, spoken } = fakeSpeech(voices);
    const { player } = setUp({ speech });
    player.setEngine('browser');
    player.speak('Hello', { id: 'g', persona: 'direct' });
    const [utterance] = spoken;
    expect([utterance.rate, utterance.pitch, utterance.volume, utterance.voice?.name, utterance.lang]).toEqual([
      1.08,
      0.92,
      1,
      'Daniel',
      'en-GB',
    ]);
    expect(player.state().playingId).toBeNull();
    utterance.onstart?.();
    expect(player.state()).toMatchObject({ speaking: true, playingId: 'g' });
    utterance.onend?.();
    expect(player.state()).toMatchObject({ speaking: false, playingId: null });
  });

  it('reads the voices when they arrive later', () => {
    const list: DeviceVoice[] = [];
    const { speech, listeners } = fakeSpeech(list);
    const { player } = setUp({ speech });
    expect(player.state().voicesReady).toBe(false);
    list.push(...voices);
    listeners.forEach((listener) => listener());
    expect(player.state().voicesReady).toBe(true);
    expect(player.voiceForPersona('calm')?.name).toBe('Samantha');
  });

  it('without speech synthesis calls onError', () => {
    const { player } = setUp({ speech: null });
    const errors: string[] = [];
    player.speak('Hello', { engine: 'browser', onError: (message) => errors.push(message) });
    expect(errors).toEqual(['Browser speech synthesis is unavailable']);
  });
});

describe('the engine catalogue', () => {
  it.each([
    [{ default_engine: 'browser', providers: [{ engine: 'browser', available: true }] }, 'ruvo-studio'],
    [{ default_engine: 'chatterbox', providers: [{ engine: 'chatterbox', available: true }] }, 'chatterbox'],
  ])('%j selects %s', async (reply, engine) => {
    const { player } = setUp({ providers: async () => reply as VoiceProvidersReply });
    await flush();
    expect(player.state().engine).toBe(engine);
  });

  it('keeps the failure message', async () => {
    const { player } = setUp({
      providers: async () => {
        throw new Error('Service unavailable');
      },
    });
    await flush();
    expect(player.state()).toMatchObject({ providers: null, providersError: 'Service unavailable' });
  });
});
