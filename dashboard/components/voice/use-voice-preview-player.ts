'use client';
// The voice screen's one preview player, wired to the page's audio, speech synthesis, API client and toasts. It
// starts when the screen opens and silences and releases everything when the screen is left.
import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { useToast } from '@/components/ui/toast';
import { api, previewVoice } from '@/lib/api';
import type { DeviceVoice } from '@/lib/voice/device-voices';
import type { VoiceProvidersReply } from '@/lib/voice/engines';
import type { VoicePersonaId } from '@/lib/voice/personas';
import {
  createVoicePreviewPlayer,
  type PlayerAudio,
  type PlayerEnv,
  type PlayerSpeech,
  type PlayerUtterance,
  type PreviewSelection,
  type SpeakOptions,
} from '@/lib/voice/preview-player';

/** The page's speech synthesis, where it has one (some engines have none, or lack the utterance class). */
function pageSpeech(): PlayerSpeech | null {
  if (typeof window === 'undefined') return null;
  const speech = (window as { speechSynthesis?: SpeechSynthesis }).speechSynthesis;
  if (!speech || typeof window.SpeechSynthesisUtterance !== 'function') return null;
  return speech as unknown as PlayerSpeech;
}

function pageEnv(notify: PlayerEnv['notify']): PlayerEnv {
  return {
    speech: pageSpeech,
    makeUtterance: (text) => new SpeechSynthesisUtterance(text) as unknown as PlayerUtterance,
    makeAudio: () => {
      const audio = new Audio();
      audio.preload = 'auto';
      return audio as unknown as PlayerAudio;
    },
    previewVoice: (text, engine, voiceId, signal) => previewVoice(text, engine, voiceId, signal),
    loadClip: async (src, signal) => {
      const reply = await fetch(src, { signal });
      if (!reply.ok) throw new Error(`${reply.status} ${reply.statusText}`);
      return reply.blob();
    },
    loadProviders: () => api.voiceProviders<VoiceProvidersReply>(),
    createObjectURL: (blob) => URL.createObjectURL(blob),
    revokeObjectURL: (url) => URL.revokeObjectURL(url),
    notify,
  };
}

/** The preview player of one voice screen; `selection` is the screen's persona and catalogue voice. */
export function useVoicePreviewPlayer(selection: PreviewSelection) {
  const push = useToast();
  const notify = useRef(push);
  notify.current = push;
  const [player] = useState(() => createVoicePreviewPlayer(pageEnv((toast) => notify.current(toast))));
  const state = useSyncExternalStore(player.subscribe, player.state, player.state);
  const chosen = useRef(selection);
  chosen.current = selection;

  useEffect(() => {
    player.start();
    return () => player.dispose();
  }, [player]);

  const speak = useCallback((text: string, options?: SpeakOptions) => player.speak(text, options), [player]);
  const previewItem = useCallback(
    (id: string, text: string, label: string) => player.previewItem(id, text, label, chosen.current),
    [player],
  );
  return useMemo(
    () => ({
      ...state,
      speak,
      stop: player.stop,
      voiceForPersona: (persona: VoicePersonaId): DeviceVoice | null => player.voiceForPersona(persona),
      setEngine: player.setEngine,
      previewItem,
      previewUnavailable: player.previewUnavailable,
      previewFailed: player.previewFailed,
    }),
    [state, speak, previewItem, player],
  );
}

export type VoicePreview = ReturnType<typeof useVoicePreviewPlayer>;
