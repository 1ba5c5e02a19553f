'use client';

import { useEffect, useRef, useState } from 'react';
import type { KeyedMutator } from 'swr';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import type { DashboardSettings } from '@/lib/settings/types';
import { LIFELIKE_ENGINE } from '@/lib/voice/engines';
import type { LifelikeVoiceStatus, VoiceEngineSettings } from '@/lib/voice/lifelike';
import { VoiceCloneUploader } from './voice-clone-uploader';

/** The cloned voice in use: whether it is the default engine and whether it speaks on live calls. */
export function LifelikeClonedView({
  engineSettings,
  setEngineSettings,
  onUploaded,
}: {
  engineSettings: VoiceEngineSettings | undefined;
  setEngineSettings: KeyedMutator<VoiceEngineSettings>;
  onUploaded: (status: LifelikeVoiceStatus) => void;
}) {
  const toast = useToast();
  const [engineBusy, setEngineBusy] = useState<'set' | 'clear' | null>(null);
  const [liveCalls, setLiveCalls] = useState(false);
  const [liveBusy, setLiveBusy] = useState(false);
  const engineRef = useRef(false);
  const liveRef = useRef(false);

  // Read once when the view opens, outside the shared settings cache; a failure leaves the toggle off.
  useEffect(() => {
    let current = true;
    api
      .settings<DashboardSettings>()
      .then((record) => {
        if (current) setLiveCalls(record?.settings?.voice_clone_live_calls_enabled === true);
      })
      .catch(() => undefined);
    return () => {
      current = false;
    };
  }, []);

  const isDefault = engineSettings?.default_engine === LIFELIKE_ENGINE;

  const setDefault = async (engine: typeof LIFELIKE_ENGINE | null) => {
    if (engineRef.current) return;
    engineRef.current = true;
    setEngineBusy(engine === null ? 'clear' : 'set');
    try {
      const reply = await api.setVoiceDefaultEngine<VoiceEngineSettings>(engine);
      await setEngineSettings(reply, { revalidate: false });
      toast(
        engine === null
          ? {
              kind: 'success',
              title: 'Reverted to brain default',
              description: "Ruvo will use the brain's recommended engine for new calls.",
            }
          : {
              kind: 'success',
              title: 'Lifelike is now the default voice',
              description:
                'Previews use your cloned voice. Live inbound calls stay on the standard voice until you turn on the beta toggle.',
            },
      );
    } catch (error) {
      toast({
        kind: 'error',
        title: 'Update failed',
        description: apiMessageOr(error, "Couldn't update voice settings."),
      });
    } finally {
      engineRef.current = false;
      setEngineBusy(null);
    }
  };

  const switchLiveCalls = async () => {
    if (liveRef.current) return;
    liveRef.current = true;
    setLiveBusy(true);
    const next = !liveCalls;
    try {
      await api.patchSettings({ voice_clone_live_calls_enabled: next });
      setLiveCalls(next);
      toast(
        next
          ? {
              kind: 'success',
              title: 'Live-call clone on (beta)',
              description:
                'Inbound calls will try your clone, then fall back to the standard voice on any TTS error. CPU hosts often add more than a second.',
            }
          : {
              kind: 'success',
              title: 'Live-call clone off',
              description: 'Inbound calls use the standard Realtime voice.',
            },
      );
    } catch (error) {
      toast({
        kind: 'error',
        title: 'Update failed',
        description: apiMessageOr(error, "Couldn't update live-call clone."),
      });
    } finally {
      liveRef.current = false;
      setLiveBusy(false);
    }
  };

  return (
    <div className="flex flex-col gap-4" data-lifelike-cloned="">
      <div className="flex flex-col gap-1">
        <span className="font-semibold text-ruvo-text">Voice ready</span>
        <span className="text-body text-ruvo-text-secondary">
          The lifelike voice is loaded with your cloned sample and ready to speak. Re-upload any time to replace it.
        </span>
      </div>
      <div className="ruvo-glass flex flex-col items-start gap-2 p-4">
        <span className="font-semibold text-ruvo-text">Default engine</span>
        <span className="text-body text-ruvo-text-secondary">
          {isDefault
            ? 'Ruvo is using your cloned voice for previews. Live inbound calls still need the beta toggle below.'
            : 'Ruvo is using the brain default engine.  Switch to Lifelike below.'}
        </span>
        <Button
          kind={isDefault ? 'ghost' : 'primary'}
          disabled={engineBusy !== null}
          onClick={() => void setDefault(isDefault ? null : LIFELIKE_ENGINE)}
        >
          {isDefault ? 'Use brain default' : 'Set as default voice'}
        </Button>
      </div>
      <div className="ruvo-glass flex flex-col items-start gap-2 p-4">
        <span className="font-semibold text-ruvo-text">Live inbound calls · Beta</span>
        <span className="text-body text-ruvo-text-secondary">
          {liveCalls
            ? 'This clone speaks on inbound calls. Falls back to the standard voice if synthesis fails.'
            : 'Off by default. Turning this on adds a clone TTS hop that is often over 1s on CPU hosts.'}
        </span>
        <Button kind="ghost" aria-pressed={liveCalls} disabled={liveBusy} onClick={() => void switchLiveCalls()}>
          {liveCalls ? 'Use standard voice on calls' : 'Use clone on live calls (beta)'}
        </Button>
      </div>
      <Disclosure summary="Replace the voice sample">
        <div className="flex flex-col gap-2">
          <VoiceCloneUploader compact onUploaded={onUploaded} />
          <p className="text-label text-ruvo-text-muted">
            Uploading a new clip replaces the existing sample immediately and re-warms the lifelike voice in the
            background.
          </p>
        </div>
      </Disclosure>
    </div>
  );
}
