'use client';

import { useEffect, useRef, useState } from 'react';
import useSWR from 'swr';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { cn } from '@/lib/cn';
import {
  lifelikeView,
  statusPollInterval,
  type LifelikeTag,
  type LifelikeVoiceStatus,
  type VoiceEngineSettings,
} from '@/lib/voice/lifelike';
import { LifelikeClonedView } from './lifelike-cloned-view';
import {
  LifelikeFailedView,
  LifelikeInstallView,
  LifelikeProgressView,
  LifelikeUnavailable,
} from './lifelike-status-views';
import { VoiceCloneUploader } from './voice-clone-uploader';

export const LIFELIKE_STATUS_KEY = 'chatterbox/status';
const VOICE_SETTINGS_KEY = 'voice/settings';

const TAG_TONES: Record<LifelikeTag, string> = {
  Loading: 'text-ruvo-text-muted',
  'Not installed': 'text-ruvo-text-secondary',
  Installing: 'text-ruvo-brass',
  Failed: 'text-ruvo-crit',
  Ready: 'text-ruvo-ok',
  Cloned: 'text-ruvo-brass',
};

/** The self-hosted cloning engine: its install, the voice sample and where the cloned voice is used. */
export function LifelikeVoicePanel() {
  const toast = useToast();
  const status = useSWR<LifelikeVoiceStatus>(LIFELIKE_STATUS_KEY, () => api.chatterboxStatus<LifelikeVoiceStatus>(), {
    dedupingInterval: 0,
    shouldRetryOnError: false,
    revalidateOnFocus: false,
  });
  const engine = useSWR<VoiceEngineSettings>(VOICE_SETTINGS_KEY, () => api.voiceSettings<VoiceEngineSettings>(), {
    shouldRetryOnError: false,
    revalidateOnFocus: false,
  });
  // Polled only while an install runs. (A refresh interval computed from the data would be read only when the
  // next refresh is planned, so a poll would never start from a state that does not poll.)
  const pollMs = statusPollInterval(status.data);
  const refetchStatus = status.mutate;
  useEffect(() => {
    if (pollMs === 0) return;
    const timer = setInterval(() => void refetchStatus(), pollMs);
    return () => clearInterval(timer);
  }, [pollMs, refetchStatus]);
  const [installing, setInstalling] = useState<'install' | 'reinstall' | null>(null);
  const installRef = useRef(false);

  const showStatus = (next: LifelikeVoiceStatus) => void status.mutate(next, { revalidate: false });

  const install = async (again: boolean) => {
    if (installRef.current) return;
    installRef.current = true;
    setInstalling(again ? 'reinstall' : 'install');
    try {
      showStatus(await api.installChatterbox<LifelikeVoiceStatus>());
      toast(
        again
          ? {
              kind: 'success',
              title: 'Re-installing the lifelike voice',
              description: 'Ruvo is downloading the voice model again — this takes a few minutes.',
            }
          : {
              kind: 'success',
              title: 'Installing the lifelike voice',
              description: 'This takes a few minutes — feel free to leave the page open.',
            },
      );
      void status.mutate();
    } catch (error) {
      toast(
        again
          ? {
              kind: 'error',
              title: "Couldn't re-install",
              description: apiMessageOr(error, "Couldn't restart the install."),
            }
          : {
              kind: 'error',
              title: 'Install failed to start',
              description: apiMessageOr(error, "Couldn't start the install."),
            },
      );
    } finally {
      installRef.current = false;
      setInstalling(null);
    }
  };

  const view = lifelikeView({ status: status.data, loading: status.isLoading, error: status.error });

  return (
    <section className="flex flex-col gap-4 border-t border-ruvo-border pt-4" data-lifelike-panel={view.kind}>
      <div className="flex flex-col gap-1">
        <h3 className="flex items-center gap-2 text-heading text-ruvo-text">
          Lifelike voice
          <span
            className={cn('text-label font-semibold uppercase tracking-wide', TAG_TONES[view.tag])}
            data-lifelike-tag=""
          >
            {view.tag}
          </span>
        </h3>
        <p className="text-body text-ruvo-text-secondary">
          Train Ruvo to speak in your voice using a 30-second sample. The lifelike voice engine runs on your own machine
          — your audio never leaves your workspace.
        </p>
      </div>
      {view.kind === 'note' ? <p className="text-body text-ruvo-text-muted">{view.text}</p> : null}
      {view.kind === 'unavailable' ? (
        <LifelikeUnavailable message={view.message} onRetry={() => void status.mutate()} />
      ) : null}
      {view.kind === 'install' ? (
        <LifelikeInstallView busy={installing !== null} onInstall={() => void install(false)} />
      ) : null}
      {view.kind === 'progress' ? <LifelikeProgressView status={view.status} /> : null}
      {view.kind === 'failed' ? (
        <LifelikeFailedView status={view.status} busy={installing !== null} onReinstall={() => void install(true)} />
      ) : null}
      {view.kind === 'upload' ? (
        <div className="flex flex-col gap-3">
          <p className="text-body text-ruvo-text-secondary">
            The lifelike voice engine is installed and warmed up. Upload a 5- to 30-second clip of your voice (or
            someone else’s, with their permission) and Ruvo will speak in that voice on previews. Live inbound calls
            stay on the standard voice until you turn on the beta toggle after cloning.
          </p>
          <VoiceCloneUploader onUploaded={showStatus} />
          <p className="text-label text-ruvo-text-muted">
            Tip: a quiet room and a single speaker give the best results. Avoid background music and call-quality audio.
          </p>
        </div>
      ) : null}
      {view.kind === 'cloned' ? (
        <LifelikeClonedView engineSettings={engine.data} setEngineSettings={engine.mutate} onUploaded={showStatus} />
      ) : null}
    </section>
  );
}
