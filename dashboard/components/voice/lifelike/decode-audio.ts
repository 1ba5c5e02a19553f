import type { AudioDecoder, DecodedAudio } from '@/lib/voice/lifelike';

type AudioContextClass = new () => AudioContext;

/** The page's own audio decoder, or null where it has none. Each decode uses a context of its own, closed after. */
export function pageAudioDecoder(): AudioDecoder {
  if (typeof window === 'undefined') return null;
  const scope = window as unknown as { AudioContext?: AudioContextClass; webkitAudioContext?: AudioContextClass };
  const Context = scope.AudioContext ?? scope.webkitAudioContext;
  if (!Context) return null;
  return async (bytes: ArrayBuffer): Promise<DecodedAudio> => {
    const context = new Context();
    try {
      return await context.decodeAudioData(bytes);
    } finally {
      void context.close().catch(() => undefined);
    }
  };
}
