// The voice screen's preview player: one audio element, one pending server request and one utterance at a time.
// Every preview silences the one before it; the studio engine plays bundled clips and never calls the server.
// The page's audio, speech synthesis and API client come in through `PlayerEnv`, so the player runs in tests.
import type { ToastInput } from '../toasts';
import { voiceForPersona, type DeviceVoice } from './device-voices';
import { BROWSER_ENGINE, STUDIO_ENGINE, engineFromCatalogue, engineLabel, type VoiceProvidersReply } from './engines';
import { PERSONA_SPEECH, personaOf, type VoicePersonaId } from './personas';
import { studioClipFor } from './studio-clips';

export interface PlayerAudio {
  src: string;
  volume: number;
  onended: (() => void) | null;
  onerror: (() => void) | null;
  onplaying: (() => void) | null;
  play(): Promise<void>;
  pause(): void;
  removeAttribute(name: 'src'): void;
  load(): void;
}

export interface PlayerUtterance {
  rate: number;
  pitch: number;
  volume: number;
  lang: string;
  voice: DeviceVoice | null;
  onstart: (() => void) | null;
  onend: (() => void) | null;
  onerror: (() => void) | null;
}

export interface PlayerSpeech {
  getVoices(): DeviceVoice[];
  speak(utterance: PlayerUtterance): void;
  cancel(): void;
  addEventListener(type: 'voiceschanged', listener: () => void): void;
  removeEventListener(type: 'voiceschanged', listener: () => void): void;
}

export interface PlayerEnv {
  /** The page's speech synthesis as it is now; null where the page has none (it may also go away later). */
  speech(): PlayerSpeech | null;
  makeUtterance(text: string): PlayerUtterance;
  makeAudio(): PlayerAudio;
  previewVoice(text: string, engine: string, voiceId: string, signal: AbortSignal): Promise<{ audio: Blob }>;
  /** Reads a bundled clip from the page's own files (never the API service). */
  loadClip(src: string, signal: AbortSignal): Promise<Blob>;
  loadProviders(): Promise<VoiceProvidersReply>;
  createObjectURL(blob: Blob): string;
  revokeObjectURL(url: string): void;
  notify(toast: ToastInput): unknown;
}

export interface PlayerState {
  voices: readonly DeviceVoice[];
  speaking: boolean;
  voicesReady: boolean;
  speechUnsupported: boolean;
  playingId: string | null;
  engine: string;
  providers: VoiceProvidersReply | null;
  providersError: string | null;
  fetching: boolean;
}

export interface SpeakOptions {
  engine?: string;
  id?: string | null;
  persona?: VoicePersonaId;
  voiceId?: string;
  volume?: number;
  rate?: number;
  pitch?: number;
  voice?: DeviceVoice | null;
  onEnd?: () => void;
  onError?: (message: string) => void;
}

/** What a preview says besides its text: the screen's persona and catalogue voice. */
export interface PreviewSelection {
  persona: VoicePersonaId;
  voiceId: string;
}

export const PREVIEW_UNAVAILABLE: ToastInput = {
  kind: 'warn',
  title: 'Audio preview unavailable',
  description: "This browser doesn't support speech synthesis. Try Chrome, Edge, or Safari.",
};

const messageOf = (error: unknown, fallback: string) =>
  error instanceof Error && error.message ? error.message : typeof error === 'string' && error ? error : fallback;

export interface VoicePreviewPlayer {
  state(): PlayerState;
  subscribe(listener: () => void): () => void;
  /** Reads the device voices and the engine catalogue; call once when the screen opens. */
  start(): void;
  speak(text: string, options?: SpeakOptions): void;
  stop(): void;
  voiceForPersona(persona: VoicePersonaId): DeviceVoice | null;
  setEngine(engine: string): void;
  /** The browser engine is chosen and the page cannot speak. */
  previewUnavailable(): boolean;
  /** The warn toast of a failed preview, with the selected engine's name. */
  previewFailed(message: string): void;
  previewItem(id: string, text: string, label: string, selection: PreviewSelection): void;
  /** Silences everything and lets go of the audio; the screen is being left. */
  dispose(): void;
}

export function createVoicePreviewPlayer(env: PlayerEnv): VoicePreviewPlayer {
  let state: PlayerState = {
    voices: [],
    speaking: false,
    voicesReady: false,
    speechUnsupported: env.speech() === null,
    playingId: null,
    engine: STUDIO_ENGINE,
    providers: null,
    providersError: null,
    fetching: false,
  };
  const listeners = new Set<() => void>();
  let audio: PlayerAudio | null = null;
  let objectUrl: string | null = null;
  // Bundled clips play from object URLs: the desktop shell's media framework cannot read the page's own scheme
  // directly. Each clip is read once per screen and kept until the screen is left.
  const clipUrls = new Map<string, string>();
  let pending: AbortController | null = null;
  let utterance: PlayerUtterance | null = null;
  // Each preview's handlers act only while their preview is the current one.
  let generation = 0;
  let disposed = false;

  const failed = (engine: string, message: string) =>
    env.notify({ kind: 'warn', title: `${engineLabel(engine)} preview failed`, description: message });

  const set = (changes: Partial<PlayerState>) => {
    state = { ...state, ...changes };
    listeners.forEach((listener) => listener());
  };

  const audioElement = () => (audio ??= env.makeAudio());

  const revokeUrl = () => {
    if (objectUrl) env.revokeObjectURL(objectUrl);
    objectUrl = null;
  };

  const silence = () => {
    generation += 1;
    env.speech()?.cancel();
    pending?.abort();
    pending = null;
    if (utterance) utterance.onstart = utterance.onend = utterance.onerror = null;
    utterance = null;
    if (audio) {
      audio.onended = audio.onerror = audio.onplaying = null;
      audio.pause();
    }
    revokeUrl();
  };

  const readVoices = () => {
    const voices = env.speech()?.getVoices() ?? [];
    if (voices.length > 0) set({ voices: [...voices], voicesReady: true });
  };

  const finished = (mine: number, id: string | null, changes: Partial<PlayerState>) => {
    if (mine !== generation) return false;
    set({ ...changes, speaking: false, ...(state.playingId === id ? { playingId: null } : {}) });
    return true;
  };

  function playStudio(text: string, options: SpeakOptions, mine: number) {
    const element = audioElement();
    const id = options.id ?? null;
    const { src } = studioClipFor(text);
    const end = (error?: string) => {
      if (!finished(mine, id, {})) return;
      element.onended = element.onerror = null;
      if (error !== undefined) options.onError?.(error);
      options.onEnd?.();
    };
    const play = (url: string) => {
      element.src = url;
      element.volume = options.volume ?? 1;
      element.onended = () => end();
      element.onerror = () => end('Bundled audio failed to play.');
      element.play().catch((error: unknown) => end(messageOf(error, 'Bundled audio failed to play.')));
    };
    set({ speaking: true, playingId: id });
    const cached = clipUrls.get(src);
    if (cached) {
      play(cached);
      return;
    }
    const controller = new AbortController();
    pending = controller;
    env.loadClip(src, controller.signal).then(
      (blob) => {
        if (controller.signal.aborted || mine !== generation) return;
        pending = null;
        const url = clipUrls.get(src) ?? env.createObjectURL(blob);
        clipUrls.set(src, url);
        play(url);
      },
      () => {
        if (controller.signal.aborted || mine !== generation) return;
        pending = null;
        end('Bundled audio failed to play.');
      },
    );
  }

  function playBrowser(text: string, options: SpeakOptions, mine: number) {
    const speech = env.speech();
    if (!speech) {
      options.onError?.('Browser speech synthesis is unavailable');
      return;
    }
    const persona = options.persona ?? 'calm';
    const settings = PERSONA_SPEECH[persona] ?? PERSONA_SPEECH.calm;
    const id = options.id ?? null;
    const spoken = env.makeUtterance(text);
    spoken.rate = options.rate ?? settings.rate;
    spoken.pitch = options.pitch ?? settings.pitch;
    spoken.volume = options.volume ?? 1;
    const voice = options.voice ?? voiceForPersona(state.voices, persona);
    if (voice) {
      spoken.voice = voice;
      spoken.lang = voice.lang;
    }
    spoken.onstart = () => {
      if (mine === generation) set({ speaking: true, playingId: id });
    };
    spoken.onend = spoken.onerror = () => {
      if (finished(mine, id, {})) options.onEnd?.();
    };
    utterance = spoken;
    speech.speak(spoken);
  }

  async function playServer(text: string, engine: string, options: SpeakOptions, mine: number) {
    const id = options.id ?? null;
    const controller = new AbortController();
    pending = controller;
    set({ fetching: true, playingId: id });
    let blob: Blob;
    try {
      blob = (await env.previewVoice(text, engine, options.voiceId ?? options.persona ?? 'calm', controller.signal))
        .audio;
    } catch (error) {
      if (controller.signal.aborted || mine !== generation) return;
      pending = null;
      finished(mine, id, { fetching: false });
      options.onError?.(messageOf(error, 'Preview failed'));
      return;
    }
    if (controller.signal.aborted || mine !== generation) return;
    pending = null;
    const element = audioElement();
    objectUrl = env.createObjectURL(blob);
    element.src = objectUrl;
    element.volume = options.volume ?? 1;
    const end = (error?: string) => {
      if (!finished(mine, id, { fetching: false })) return;
      element.onended = element.onerror = element.onplaying = null;
      revokeUrl();
      if (error !== undefined) options.onError?.(error);
      options.onEnd?.();
    };
    element.onplaying = () => {
      if (mine === generation) set({ speaking: true });
    };
    element.onended = () => end();
    element.onerror = () => end('Audio playback failed');
    element.play().catch((error: unknown) => end(messageOf(error, 'Audio playback was blocked')));
  }

  const player: VoicePreviewPlayer = {
    state: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    start() {
      disposed = false;
      const speech = env.speech();
      if (speech) {
        readVoices();
        speech.addEventListener('voiceschanged', readVoices);
      }
      env.loadProviders().then(
        (reply) => {
          if (disposed) return;
          const engine = engineFromCatalogue(reply);
          set({ providers: reply, ...(engine ? { engine } : {}) });
        },
        (error: unknown) => {
          if (!disposed) set({ providersError: messageOf(error, 'Request failed') });
        },
      );
    },
    speak(text, options = {}) {
      const trimmed = text.trim();
      if (!trimmed || disposed) return;
      silence();
      const mine = generation;
      set({ speaking: false, fetching: false, playingId: null });
      const engine = options.engine ?? state.engine;
      if (engine === STUDIO_ENGINE) playStudio(trimmed, options, mine);
      else if (engine === BROWSER_ENGINE) playBrowser(trimmed, options, mine);
      else void playServer(trimmed, engine, options, mine);
    },
    stop() {
      silence();
      set({ speaking: false, fetching: false, playingId: null });
    },
    voiceForPersona: (persona) => voiceForPersona(state.voices, persona),
    setEngine(engine) {
      if (engine !== state.engine) set({ engine });
    },
    previewUnavailable() {
      if (state.engine !== BROWSER_ENGINE) return false;
      if (!state.speechUnsupported && env.speech() === null) set({ speechUnsupported: true });
      return state.speechUnsupported;
    },
    previewFailed: (message) => failed(state.engine, message),
    previewItem(id, text, label, selection) {
      if (player.previewUnavailable()) {
        env.notify(PREVIEW_UNAVAILABLE);
        return;
      }
      if (state.playingId === id) {
        player.stop();
        return;
      }
      const engine = state.engine;
      player.speak(text, {
        id,
        persona: selection.persona,
        voiceId: selection.voiceId,
        onError: (message) => failed(engine, message),
      });
      env.notify({
        kind: 'info',
        title: `Previewing · ${personaOf(selection.persona).label}`,
        description: `${label} · ${engineLabel(engine)}`,
      });
    },
    dispose() {
      silence();
      disposed = true;
      env.speech()?.removeEventListener('voiceschanged', readVoices);
      if (audio) {
        audio.removeAttribute('src');
        audio.load();
      }
      clipUrls.forEach((url) => env.revokeObjectURL(url));
      clipUrls.clear();
      set({ speaking: false, fetching: false, playingId: null });
    },
  };
  return player;
}
