import { describe, expect, it } from 'vitest';
import {
  checkSampleFile,
  clipSummary,
  formatBytes,
  installLine,
  installPercent,
  lifelikeView,
  probeVoiceSample,
  samplePeaks,
  statusPollInterval,
  waveformBars,
  wavSampleRate,
  type DecodedAudio,
  type LifelikeVoiceStatus,
} from './lifelike';

const status = (changes: Partial<LifelikeVoiceStatus> = {}): LifelikeVoiceStatus => ({
  install_state: 'ready',
  progress: 1,
  log_tail: [],
  error_message: null,
  voice_clip_path: null,
  has_clone: false,
  last_updated_at: null,
  ...changes,
});

describe('which view the lifelike voice status calls for', () => {
  it.each([
    ['loading, nothing yet', { status: undefined, loading: true, error: undefined }, 'note', 'Loading'],
    ['failed, nothing yet', { status: undefined, loading: false, error: new Error('') }, 'unavailable', 'Failed'],
    ['no status', { status: undefined, loading: false, error: undefined }, 'note', 'Loading'],
    [
      'not installed',
      { status: status({ install_state: 'not_installed' }), loading: false, error: undefined },
      'install',
      'Not installed',
    ],
    [
      'installing',
      { status: status({ install_state: 'installing' }), loading: false, error: undefined },
      'progress',
      'Installing',
    ],
    ['failed', { status: status({ install_state: 'failed' }), loading: false, error: undefined }, 'failed', 'Failed'],
    ['ready without clone', { status: status(), loading: false, error: undefined }, 'upload', 'Ready'],
    ['ready with clone', { status: status({ has_clone: true }), loading: false, error: undefined }, 'cloned', 'Cloned'],
    [
      'a status kept while a refetch fails',
      { status: status(), loading: false, error: new Error('x') },
      'upload',
      'Ready',
    ],
  ])('%s', (_, input, kind, tag) => {
    const view = lifelikeView(input);
    expect([view.kind, view.tag]).toEqual([kind, tag]);
  });

  it('names the reason a status could not be read, or says the brain is unreachable', () => {
    expect(lifelikeView({ status: undefined, loading: false, error: new Error('Service down') })).toMatchObject({
      message: 'Service down',
    });
    expect(lifelikeView({ status: undefined, loading: false, error: new Error('') })).toMatchObject({
      message: "Couldn't reach the brain.",
    });
  });

  it('names a state outside the four', () => {
    expect(lifelikeView({ status: status({ install_state: 'warming' }), loading: false, error: undefined })).toEqual({
      kind: 'note',
      tag: 'Loading',
      text: 'Unexpected lifelike-voice state: warming.',
    });
  });

  it('polls only while an install runs', () => {
    expect(statusPollInterval(status({ install_state: 'installing' }))).toBe(2000);
    expect([undefined, status(), status({ install_state: 'failed' })].map(statusPollInterval)).toEqual([0, 0, 0]);
  });

  it.each([
    [1.2, 100],
    [0.456, 46],
    [-1, 0],
    [Number.NaN, 0],
  ])('progress %s shows %s%%', (progress, percent) => {
    expect(installPercent(progress)).toBe(percent);
  });

  it('shows the newest install line, or that the install is being prepared', () => {
    expect(installLine(status({ log_tail: ['a', 'b'] }))).toBe('b');
    expect(installLine(status())).toBe('Preparing the install…');
  });
});

describe('sizes', () => {
  it.each([
    [512, '512 B'],
    [1023, '1023 B'],
    [2048, '2.0 KB'],
    [5_242_880, '5.0 MB'],
    [10_485_760, '10.0 MB'],
  ])('%s bytes read %s', (size, text) => {
    expect(formatBytes(size)).toBe(text);
  });
});

const wav = (changes: Partial<{ name: string; type: string; size: number }> = {}) => ({
  name: 'voice.wav',
  type: 'audio/wav',
  size: 200_000,
  arrayBuffer: async () => new ArrayBuffer(8),
  ...changes,
});

const decoded = (duration: number, sampleRate = 44_100, samples: ArrayLike<number> = [0.1, -0.5, 0.25]) =>
  (async () =>
    ({
      duration,
      sampleRate,
      numberOfChannels: 1,
      getChannelData: () => samples,
    }) satisfies DecodedAudio) as (bytes: ArrayBuffer) => Promise<DecodedAudio>;

describe('checking a voice sample before upload', () => {
  it.each([
    [
      'an MP3',
      wav({ name: 'voice.mp3', type: 'audio/mpeg' }),
      'bad-mime',
      'Voice samples must be WAV files.  Got "audio/mpeg". Try exporting as 16-bit PCM WAV.',
    ],
    [
      'a file without a type or .wav name',
      wav({ name: 'voice', type: '' }),
      'bad-mime',
      'Voice samples must be WAV files. Try exporting as 16-bit PCM WAV.',
    ],
    ['an empty file', wav({ size: 0 }), 'decode-failed', 'The file is empty.'],
    ['one byte over the limit', wav({ size: 10_485_761 }), 'too-large', 'File is 10.0 MB — the limit is 10.0 MB.'],
  ])('refuses %s', (_, file, code, message) => {
    expect(checkSampleFile(file)).toEqual({ ok: false, problem: expect.objectContaining({ code, message }) });
  });

  it.each([
    ['SAMPLE.WAV with no type', wav({ name: 'SAMPLE.WAV', type: '' })],
    ['an x-wav type of any name', wav({ name: 'clip', type: 'audio/x-wav' })],
    ['exactly 10 MB', wav({ size: 10_485_760 })],
  ])('lets %s through the file checks', (_, file) => {
    expect(checkSampleFile(file)).toBeNull();
  });

  it.each([
    ['4.96 s', decoded(4.96), 'duration', 'Clip is 5.0 s — at least 5 s of speech is required.'],
    ['30.05 s', decoded(30.05), 'duration', 'Clip is 30.1 s — the max is 30 s. Trim the start or end and try again.'],
    [
      '8 kHz',
      decoded(10, 8000),
      'sample-rate',
      'Sample rate is 8,000 Hz — at least 16,000 Hz is required for a clean clone.',
    ],
    [
      '8 kHz and too short (rate first)',
      decoded(2, 8000),
      'sample-rate',
      'Sample rate is 8,000 Hz — at least 16,000 Hz is required for a clean clone.',
    ],
  ])('refuses a decoded clip of %s', async (_, decode, code, message) => {
    expect(await probeVoiceSample(wav(), decode)).toEqual({
      ok: false,
      problem: expect.objectContaining({ code, message }),
    });
  });

  it('passes a 30.0 s clip with its figures and peaks', async () => {
    const probe = await probeVoiceSample(wav(), decoded(30));
    expect(probe.ok).toBe(true);
    if (!probe.ok) return;
    expect(probe.check).toMatchObject({ durationSeconds: 30, sampleRate: 44_100, channels: 1 });
    expect(probe.check.peaks).toHaveLength(600);
    expect(probe.check.peaks.slice(0, 4)).toEqual([0.2, 1, 0.5, 0]);
  });

  it('reports a page without an audio decoder, and the decoder’s own failure', async () => {
    expect(await probeVoiceSample(wav(), null)).toMatchObject({
      problem: { message: "This browser doesn't support WebAudio.  Try Chrome, Edge, or Safari." },
    });
    const failing = async () => {
      throw new Error('Unable to decode audio data');
    };
    expect(await probeVoiceSample(wav(), failing)).toMatchObject({
      problem: { code: 'decode-failed', title: "Couldn't read the audio", message: 'Unable to decode audio data' },
    });
    const silent = async () => {
      throw new Error('');
    };
    expect(await probeVoiceSample(wav(), silent)).toMatchObject({
      problem: { message: "The browser couldn't decode this file as audio." },
    });
  });

  it('does not decode a file the file checks refuse', async () => {
    let decodes = 0;
    const counting = async () => {
      decodes += 1;
      throw new Error('no');
    };
    await probeVoiceSample(wav({ size: 0 }), counting);
    expect(decodes).toBe(0);
  });
});

describe('waveform', () => {
  it('takes the loudest sample of each block and scales the loudest block to 1', () => {
    const samples = Array.from({ length: 1200 }, (_, i) => (i === 5 ? -0.5 : i === 700 ? 0.25 : 0));
    const peaks = samplePeaks(samples);
    expect(peaks[2]).toBe(1);
    expect(peaks[350]).toBe(0.5);
    expect(peaks.filter((peak) => peak > 0)).toHaveLength(2);
  });

  it('leaves silence and full-scale audio unscaled', () => {
    expect(samplePeaks(new Float32Array(1200)).every((peak) => peak === 0)).toBe(true);
    expect(samplePeaks([1, -2, 0.5], 3)).toEqual([1, 2, 0.5]);
  });

  it.each([
    [10, 40],
    [320.6, 320],
    [2000, 600],
  ])('a canvas %s pixels wide draws %s bars', (width, bars) => {
    expect(waveformBars(new Array(600).fill(0.5), width, 44)).toHaveLength(bars);
  });

  it('gives each bar at least a pixel and leaves room at the edges', () => {
    const peaks = [1, ...new Array(599).fill(0)];
    const bars = waveformBars(peaks, 600, 44);
    expect(bars[0]).toBe(40);
    expect(bars[1]).toBe(1);
  });
});

describe('clip card line', () => {
  it.each([
    [
      { durationSeconds: 12.34, sampleRate: 44_100, channels: 1, peaks: [] },
      1_300_000,
      '12.3 s · 44.1 kHz · mono · 1.2 MB',
    ],
    [{ durationSeconds: 6, sampleRate: 16_000, channels: 2, peaks: [] }, 2048, '6.0 s · 16.0 kHz · 2-ch · 2.0 KB'],
  ])('%o of %s bytes', (check, size, line) => {
    expect(clipSummary(check, size)).toBe(line);
  });
});

/** A RIFF/WAVE header with an optional chunk before its format chunk. */
function wavHeader(rate: number, leading?: { id: string; size: number }): ArrayBuffer {
  const extra = leading ? 8 + leading.size + (leading.size % 2) : 0;
  const view = new DataView(new ArrayBuffer(12 + extra + 24));
  const write = (offset: number, text: string) =>
    [...text].forEach((c, i) => view.setUint8(offset + i, c.charCodeAt(0)));
  write(0, 'RIFF');
  write(8, 'WAVE');
  if (leading) {
    write(12, leading.id);
    view.setUint32(16, leading.size, true);
  }
  write(12 + extra, 'fmt ');
  view.setUint32(16 + extra, 16, true);
  view.setUint32(24 + extra, rate, true);
  return view.buffer;
}

describe('the recorded sample rate of a WAV file', () => {
  it.each([
    ['a plain header', wavHeader(8000), 8000],
    ['a header with an odd-sized chunk first', wavHeader(22_050, { id: 'LIST', size: 3 }), 22_050],
    ['no RIFF file', new TextEncoder().encode('ID3 not a wav file at all....').buffer, null],
    ['a header cut before its format chunk', wavHeader(8000).slice(0, 20), null],
  ])('%s', (_, bytes, rate) => {
    expect(wavSampleRate(bytes as ArrayBuffer)).toBe(rate);
  });

  it('checks the recorded rate, not the rate the decoder resampled to', async () => {
    const file = { ...wav(), arrayBuffer: async () => wavHeader(8000) };
    expect(await probeVoiceSample(file, decoded(10, 48_000))).toMatchObject({ problem: { code: 'sample-rate' } });
    const good = { ...wav(), arrayBuffer: async () => wavHeader(16_000) };
    expect(await probeVoiceSample(good, decoded(10, 48_000))).toMatchObject({
      ok: true,
      check: { sampleRate: 16_000 },
    });
  });
});
