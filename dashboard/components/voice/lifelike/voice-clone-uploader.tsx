'use client';

import { Play, Square, Trash2, Upload, X } from 'lucide-react';
import { useEffect, useRef, useState, type DragEvent } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { cn } from '@/lib/cn';
import {
  clipSummary,
  probeVoiceSample,
  SAMPLE_ACCEPT,
  type LifelikeVoiceStatus,
  type SampleCheck,
  type SampleProblem,
} from '@/lib/voice/lifelike';
import { pageAudioDecoder } from './decode-audio';
import { VoiceSampleWaveform } from './voice-sample-waveform';

interface PickedClip {
  file: File;
  url: string;
  check: SampleCheck;
}

/** Picks, checks, previews and uploads one voice sample; the reply is the engine's new status. */
export function VoiceCloneUploader({
  compact = false,
  onUploaded,
}: {
  compact?: boolean;
  onUploaded: (status: LifelikeVoiceStatus) => void;
}) {
  const toast = useToast();
  const inputRef = useRef<HTMLInputElement>(null);
  const audioRef = useRef<HTMLAudioElement | null>(null);
  const pickRef = useRef(0);
  const uploadingRef = useRef(false);
  const [dragging, setDragging] = useState(false);
  const [checking, setChecking] = useState(false);
  const [uploading, setUploading] = useState(false);
  const [clip, setClip] = useState<PickedClip | null>(null);
  const [problem, setProblem] = useState<SampleProblem | null>(null);
  const [playing, setPlaying] = useState(false);

  const stopPlaying = () => {
    audioRef.current?.pause();
    audioRef.current = null;
    setPlaying(false);
  };

  // The clip's object address lives as long as the clip.
  useEffect(() => {
    if (!clip) return;
    return () => URL.revokeObjectURL(clip.url);
  }, [clip]);
  useEffect(() => () => audioRef.current?.pause(), []);

  const discard = () => {
    stopPlaying();
    setClip(null);
  };

  const pick = async (file: File | undefined) => {
    if (!file || uploadingRef.current) return;
    discard();
    setProblem(null);
    const pickId = ++pickRef.current;
    setChecking(true);
    const probe = await probeVoiceSample(file, pageAudioDecoder());
    // A newer pick wins over a check still running for an older one.
    if (pickId !== pickRef.current) return;
    setChecking(false);
    if (probe.ok) setClip({ file, url: URL.createObjectURL(file), check: probe.check });
    else setProblem(probe.problem);
  };

  const togglePreview = () => {
    if (!clip) return;
    if (playing) {
      stopPlaying();
      return;
    }
    const audio = new Audio(clip.url);
    audioRef.current = audio;
    audio.onended = () => setPlaying(false);
    audio.currentTime = 0;
    setPlaying(true);
    audio.play().catch(() => {
      setPlaying(false);
      toast({
        kind: 'warn',
        title: "Couldn't preview the clip",
        description: 'The browser refused to play this file.  Upload should still work.',
      });
    });
  };

  const upload = async () => {
    if (!clip || uploadingRef.current) return;
    uploadingRef.current = true;
    setUploading(true);
    stopPlaying();
    try {
      const status = await api.uploadChatterboxClone<LifelikeVoiceStatus>(clip.file);
      toast({
        kind: 'success',
        title: 'Voice sample uploaded',
        description: 'Chatterbox is now using your cloned voice on every call.',
      });
      setClip(null);
      onUploaded(status);
    } catch (error) {
      toast({
        kind: 'error',
        title: 'Upload failed',
        description: apiMessageOr(error, "Couldn't upload the voice sample."),
      });
    } finally {
      uploadingRef.current = false;
      setUploading(false);
    }
  };

  const onDrop = (event: DragEvent) => {
    event.preventDefault();
    setDragging(false);
    void pick(event.dataTransfer.files[0]);
  };

  const chooser = (
    <input
      ref={inputRef}
      type="file"
      accept={SAMPLE_ACCEPT}
      className="hidden"
      data-voice-sample-input=""
      onChange={(event) => {
        const file = event.target.files?.[0];
        event.target.value = '';
        void pick(file);
      }}
    />
  );

  return (
    <div className="flex flex-col gap-3" data-voice-clone-uploader="">
      {chooser}
      {problem ? (
        <div role="alert" className="ruvo-glass-warm flex items-start justify-between gap-3 p-4">
          <div className="flex flex-col gap-1">
            <span className="font-semibold text-ruvo-text">{problem.title}</span>
            <span className="text-body text-ruvo-text-secondary">{problem.message}</span>
          </div>
          <button
            type="button"
            aria-label="Dismiss error"
            className="text-ruvo-text-muted hover:text-ruvo-text"
            onClick={() => setProblem(null)}
          >
            <X size={16} aria-hidden="true" />
          </button>
        </div>
      ) : null}
      {clip ? (
        <div className="ruvo-glass flex flex-col gap-3 p-4" data-voice-clip="">
          <div className="flex items-start justify-between gap-3">
            <div className="flex min-w-0 flex-col gap-0.5">
              <span className="font-semibold text-ruvo-text">Clip ready to upload</span>
              <span className="truncate text-body text-ruvo-text-secondary">{clip.file.name}</span>
              <span className="ruvo-tabular text-label text-ruvo-text-muted">
                {clipSummary(clip.check, clip.file.size)}
              </span>
            </div>
            <div className="flex gap-2">
              <Button
                kind="ghost"
                aria-label={playing ? 'Stop preview' : 'Play preview'}
                disabled={uploading}
                onClick={togglePreview}
              >
                {playing ? <Square size={16} aria-hidden="true" /> : <Play size={16} aria-hidden="true" />}
              </Button>
              <Button kind="ghost" aria-label="Discard this clip" disabled={uploading} onClick={discard}>
                <Trash2 size={16} aria-hidden="true" />
              </Button>
            </div>
          </div>
          <VoiceSampleWaveform peaks={clip.check.peaks} />
          <p className="text-label text-ruvo-text-muted">
            Uploading replaces any existing sample on the brain atomically — there’s no risk of a half-written clip.
          </p>
          <div className="flex flex-wrap gap-2">
            <Button kind="ghost" disabled={uploading} onClick={() => inputRef.current?.click()}>
              Choose another
            </Button>
            <Button disabled={uploading} onClick={() => void upload()}>
              {uploading ? 'Uploading…' : 'Use this sample'}
            </Button>
          </div>
        </div>
      ) : (
        <button
          type="button"
          aria-label="Upload voice sample"
          disabled={checking}
          onClick={() => inputRef.current?.click()}
          onDragOver={(event) => {
            event.preventDefault();
            setDragging(true);
          }}
          onDragLeave={() => setDragging(false)}
          onDrop={onDrop}
          className={cn(
            'flex flex-col items-center gap-1 rounded-(--radius-lg) border border-dashed border-ruvo-border text-center',
            compact ? 'p-4' : 'p-6',
            dragging && 'border-ruvo-brass bg-ruvo-surface-2',
          )}
        >
          <Upload size={compact ? 16 : 20} aria-hidden="true" className="text-ruvo-brass" />
          {checking ? (
            <>
              <span className="font-semibold text-ruvo-text">Reading the file</span>
              <span className="text-body text-ruvo-text-secondary">Decoding audio and checking duration…</span>
            </>
          ) : (
            <>
              <span className="font-semibold text-ruvo-text">Drop a voice sample</span>
              <span className="text-body text-ruvo-text-secondary">
                Drag a WAV file here, or choose from your computer.
              </span>
              <span className="text-label text-ruvo-text-muted">
                WAV only · 5 – 30 seconds · 16 kHz or higher · 10 MB max
              </span>
            </>
          )}
        </button>
      )}
    </div>
  );
}
