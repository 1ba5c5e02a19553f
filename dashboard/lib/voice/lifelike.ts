// The lifelike (cloned) voice panel's rules: which view the engine's status calls for, the checks a voice sample
// must pass before it is uploaded, its waveform peaks and the texts that describe a clip.

export type LifelikeInstallState = 'not_installed' | 'installing' | 'failed' | 'ready';

export interface LifelikeVoiceStatus {
  install_state: string;
  progress: number;
  log_tail: string[];
  error_message: string | null;
  voice_clip_path: string | null;
  has_clone: boolean;
  last_updated_at: string | null;
}

export interface VoiceEngineSettings {
  default_engine: string;
  engine_source: 'tenant' | 'brain';
  tenant_override: string | null;
}

export type LifelikeTag = 'Loading' | 'Not installed' | 'Installing' | 'Failed' | 'Ready' | 'Cloned';

export type LifelikeView =
  | { kind: 'note'; tag: LifelikeTag; text: string }
  | { kind: 'unavailable'; tag: 'Failed'; message: string }
  | { kind: 'install'; tag: 'Not installed' }
  | { kind: 'progress'; tag: 'Installing'; status: LifelikeVoiceStatus }
  | { kind: 'failed'; tag: 'Failed'; status: LifelikeVoiceStatus }
  | { kind: 'upload'; tag: 'Ready' }
  | { kind: 'cloned'; tag: 'Cloned' };

export const STATUS_UNREACHABLE = "Couldn't reach the brain.";

/** What the panel shows for the status request as it stands. */
export function lifelikeView(input: {
  status: LifelikeVoiceStatus | undefined;
  loading: boolean;
  error: { message?: string } | undefined;
}): LifelikeView {
  const { status, loading, error } = input;
  if (!status) {
    if (loading) return { kind: 'note', tag: 'Loading', text: 'Loading lifelike-voice status…' };
    if (error) return { kind: 'unavailable', tag: 'Failed', message: error.message || STATUS_UNREACHABLE };
    return { kind: 'note', tag: 'Loading', text: 'Waiting for the lifelike voice engine…' };
  }
  switch (status.install_state) {
    case 'not_installed':
      return { kind: 'install', tag: 'Not installed' };
    case 'installing':
      return { kind: 'progress', tag: 'Installing', status };
    case 'failed':
      return { kind: 'failed', tag: 'Failed', status };
    case 'ready':
      return status.has_clone === true ? { kind: 'cloned', tag: 'Cloned' } : { kind: 'upload', tag: 'Ready' };
    default:
      return { kind: 'note', tag: 'Loading', text: `Unexpected lifelike-voice state: ${status.install_state}.` };
  }
}

/** The status is polled only while an install runs. */
export const STATUS_POLL_MS = 2_000;
export const statusPollInterval = (status: LifelikeVoiceStatus | undefined): number =>
  status?.install_state === 'installing' ? STATUS_POLL_MS : 0;

/** The install's share as a whole percentage; anything outside 0..1 is held to it. */
export function installPercent(progress: number): number {
  const share = Number.isFinite(progress) ? Math.min(1, Math.max(0, progress)) : 0;
  return Math.round(100 * share);
}

export const installLine = (status: LifelikeVoiceStatus): string =>
  status.log_tail.length > 0 ? status.log_tail[status.log_tail.length - 1] : 'Preparing the install…';

export const logLabel = (kind: 'install' | 'error', count: number): string => `Show ${kind} log (${count} lines)`;

/** Bytes as people read them, in units of 1024. */
export function formatBytes(size: number): string {
  if (size < 1024) return `${size} B`;
  if (size < 1_048_576) return `${(size / 1024).toFixed(1)} KB`;
  return `${(size / 1_048_576).toFixed(1)} MB`;
}

export const MAX_SAMPLE_BYTES = 10_485_760;
export const MIN_SAMPLE_RATE = 16_000;
export const MIN_SAMPLE_SECONDS = 5;
export const MAX_SAMPLE_SECONDS = 30;
export const PEAK_COUNT = 600;
export const SAMPLE_TYPES = ['audio/wav', 'audio/x-wav', 'audio/wave'] as const;
export const SAMPLE_ACCEPT = ['.wav', ...SAMPLE_TYPES].join(',');

export type SampleProblemCode = 'bad-mime' | 'too-large' | 'decode-failed' | 'duration' | 'sample-rate';

export interface SampleProblem {
  code: SampleProblemCode;
  title: string;
  message: string;
}

export interface SampleCheck {
  durationSeconds: number;
  sampleRate: number;
  channels: number;
  peaks: number[];
}

export type SampleProbe = { ok: true; check: SampleCheck } | { ok: false; problem: SampleProblem };

const UNREADABLE = "Couldn't read the audio";

const problem = (code: SampleProblemCode, title: string, message: string): SampleProbe => ({
  ok: false,
  problem: { code, title, message },
});

/** The checks that need only the file's name, type and size, in their order; null when they pass. */
export function checkSampleFile(file: { name: string; type: string; size: number }): SampleProbe | null {
  const typed = (SAMPLE_TYPES as readonly string[]).includes(file.type);
  if (!typed && !file.name.toLowerCase().endsWith('.wav')) {
    const got = file.type ? `  Got "${file.type}".` : '';
    return problem(
      'bad-mime',
      'Unsupported file format',
      `Voice samples must be WAV files.${got} Try exporting as 16-bit PCM WAV.`,
    );
  }
  if (file.size === 0) return problem('decode-failed', UNREADABLE, 'The file is empty.');
  if (file.size > MAX_SAMPLE_BYTES) {
    return problem(
      'too-large',
      'File too large',
      `File is ${formatBytes(file.size)} — the limit is ${formatBytes(MAX_SAMPLE_BYTES)}.`,
    );
  }
  return null;
}

/** The checks on the decoded audio, in their order; null when they pass. */
export function checkDecodedSample(audio: { durationSeconds: number; sampleRate: number }): SampleProbe | null {
  if (audio.sampleRate < MIN_SAMPLE_RATE) {
    return problem(
      'sample-rate',
      'Sample rate too low',
      `Sample rate is ${audio.sampleRate.toLocaleString('en-US')} Hz — at least 16,000 Hz is required for a clean clone.`,
    );
  }
  const seconds = audio.durationSeconds.toFixed(1);
  if (audio.durationSeconds < MIN_SAMPLE_SECONDS) {
    return problem('duration', 'Wrong clip length', `Clip is ${seconds} s — at least 5 s of speech is required.`);
  }
  if (audio.durationSeconds > MAX_SAMPLE_SECONDS) {
    return problem(
      'duration',
      'Wrong clip length',
      `Clip is ${seconds} s — the max is 30 s. Trim the start or end and try again.`,
    );
  }
  return null;
}

/** The loudest sample of each of `count` equal blocks, scaled so the loudest block reaches 1. */
export function samplePeaks(samples: ArrayLike<number>, count = PEAK_COUNT): number[] {
  const block = Math.max(1, Math.floor(samples.length / count));
  const peaks: number[] = [];
  for (let i = 0; i < count; i += 1) {
    let peak = 0;
    const end = Math.min(samples.length, (i + 1) * block);
    for (let j = i * block; j < end; j += 1) {
      const value = Math.abs(samples[j]);
      if (value > peak) peak = value;
    }
    peaks.push(peak);
  }
  const loudest = Math.max(0, ...peaks);
  return loudest > 0 && loudest < 1 ? peaks.map((peak) => peak / loudest) : peaks;
}

/**
 * The sample rate a WAV file was recorded at, from its format chunk; null when the bytes are no RIFF/WAVE file
 * with one. A page's decoder hands back audio resampled to its own output rate, so only the file says how the
 * voice was recorded.
 */
export function wavSampleRate(bytes: ArrayBuffer): number | null {
  const view = new DataView(bytes);
  const tag = (offset: number) =>
    offset + 4 <= view.byteLength
      ? String.fromCharCode(
          view.getUint8(offset),
          view.getUint8(offset + 1),
          view.getUint8(offset + 2),
          view.getUint8(offset + 3),
        )
      : '';
  if (tag(0) !== 'RIFF' || tag(8) !== 'WAVE') return null;
  let offset = 12;
  while (offset + 8 <= view.byteLength) {
    const size = view.getUint32(offset + 4, true);
    if (tag(offset) === 'fmt ')
      return offset + 12 <= view.byteLength && size >= 8 ? view.getUint32(offset + 12, true) : null;
    // Chunks are padded to an even length.
    offset += 8 + size + (size % 2);
  }
  return null;
}

export interface DecodedAudio {
  duration: number;
  sampleRate: number;
  numberOfChannels: number;
  getChannelData(channel: number): ArrayLike<number>;
}

/** Turns a file's bytes into audio; null when the page has no audio decoder. */
export type AudioDecoder = ((bytes: ArrayBuffer) => Promise<DecodedAudio>) | null;

/** Every check of a picked voice sample, in order, ending in its figures and waveform. */
export async function probeVoiceSample(
  file: { name: string; type: string; size: number; arrayBuffer(): Promise<ArrayBuffer> },
  decode: AudioDecoder,
): Promise<SampleProbe> {
  const refused = checkSampleFile(file);
  if (refused) return refused;
  if (!decode) {
    return problem('decode-failed', UNREADABLE, "This browser doesn't support WebAudio.  Try Chrome, Edge, or Safari.");
  }
  let audio: DecodedAudio;
  let sampleRate: number;
  try {
    const bytes = await file.arrayBuffer();
    // Read before decoding: the decoder may take the bytes over.
    const recorded = wavSampleRate(bytes);
    audio = await decode(bytes);
    sampleRate = recorded ?? audio.sampleRate;
  } catch (error) {
    const message = error instanceof Error && error.message ? error.message : '';
    return problem('decode-failed', UNREADABLE, message || "The browser couldn't decode this file as audio.");
  }
  const decodedProblem = checkDecodedSample({ durationSeconds: audio.duration, sampleRate });
  if (decodedProblem) return decodedProblem;
  return {
    ok: true,
    check: {
      durationSeconds: audio.duration,
      sampleRate,
      channels: audio.numberOfChannels,
      peaks: samplePeaks(audio.getChannelData(0)),
    },
  };
}

/** "12.3 s · 44.1 kHz · mono · 1.2 MB" */
export function clipSummary(check: SampleCheck, size: number): string {
  const channels = check.channels === 1 ? 'mono' : `${check.channels}-ch`;
  return [
    `${check.durationSeconds.toFixed(1)} s`,
    `${(check.sampleRate / 1000).toFixed(1)} kHz`,
    channels,
    formatBytes(size),
  ].join(' · ');
}

export const WAVEFORM_COLOUR = 'rgba(214, 177, 90, 0.85)';

/** The waveform's bars for a canvas of the given size: each bar's height, centred by the caller. */
export function waveformBars(peaks: readonly number[], width: number, height: number): number[] {
  const bars = Math.max(40, Math.min(PEAK_COUNT, Math.floor(width)));
  const heights: number[] = [];
  for (let i = 0; i < bars; i += 1) {
    const peak = peaks[Math.floor((i * PEAK_COUNT) / bars)] ?? 0;
    heights.push(Math.max(1, peak * (height - 4)));
  }
  return heights;
}
