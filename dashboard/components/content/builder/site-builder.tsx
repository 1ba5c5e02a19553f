'use client';

import { useEffect, useRef, useState } from 'react';
import { Card } from '@/components/ui/card';
import { ConfirmDialog } from '@/components/ui/confirm-dialog';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { starterPackRequest, withAllDefaults, withStepDefault } from '@/lib/content/builder/answers';
import { BUILDER_STEPS } from '@/lib/content/builder/catalogue';
import { messageOr } from '@/lib/content/error-text';
import type { ShopProfile, StarterPack } from '@/lib/content/types';
import { BuilderWizard } from './builder-wizard';
import { GeneratingView } from './generating-view';
import { PackResult } from './pack-result';
import { PhonePreview } from './phone-preview';
import { useBuilderDraft } from './use-builder-draft';

/** However fast the pages come back, the generating view stays this long, so it never just flickers. */
export const GENERATING_MIN_MS = 1800;

type View = 'wizard' | 'generating' | 'result';

export interface SiteBuilderProps {
  pack: StarterPack | null;
  profile: ShopProfile;
  /** The review widget's snippet, when the widget is meant for the site Ruvo writes. */
  reviewsBlock?: string;
  onChange: () => void;
}

const pause = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, Math.max(0, ms)));

/** The eight-question wizard that writes a starter pack of site pages, and the pages once written. */
export function SiteBuilder({ pack: hubPack, profile, reviewsBlock, onChange }: SiteBuilderProps) {
  const toast = useToast();
  const { draft, setStep, setAnswers, startOver } = useBuilderDraft(profile);
  const [pack, setPack] = useState<StarterPack | null>(hubPack);
  const [view, setView] = useState<View>(hubPack ? 'result' : 'wizard');
  const [confirming, setConfirming] = useState(false);
  const [busy, setBusy] = useState(false);
  const busyRef = useRef(false);

  useEffect(() => {
    setPack(hubPack);
    if (hubPack) setView((current) => (current === 'wizard' ? current : 'result'));
  }, [hubPack]);

  const index = BUILDER_STEPS.indexOf(draft.stepId);

  function next() {
    setAnswers((answers) => withStepDefault(draft.stepId, answers, profile));
    setStep(BUILDER_STEPS[Math.min(BUILDER_STEPS.length - 1, index + 1)]);
  }

  async function generate() {
    if (busyRef.current) return;
    const request = starterPackRequest(draft.answers, profile);
    setAnswers((answers) => withAllDefaults(answers, profile));
    if (!request) {
      toast({
        kind: 'warn',
        title: 'Need a few basics',
        description: 'Add a business name, trade, and city — or skip those steps to use what’s already on file.',
      });
      setStep('identity');
      return;
    }
    busyRef.current = true;
    setBusy(true);
    setView('generating');
    const started = Date.now();
    try {
      const written = await api.generateStarterPack<StarterPack>({ ...request });
      await pause(GENERATING_MIN_MS - (Date.now() - started));
      setPack(written);
      setView('result');
      toast({
        kind: 'success',
        title: 'Your pages are ready',
        description: 'Copy them into your website, or download the pack.',
      });
      onChange();
    } catch (error) {
      await pause(GENERATING_MIN_MS - (Date.now() - started));
      setView('wizard');
      toast({
        kind: 'error',
        title: 'Couldn’t write the pages',
        description: messageOr(error, 'Check your internet and try again.'),
      });
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  }

  async function confirmStartOver() {
    if (busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      if (pack) await api.clearStarterPack(pack.client_id);
      startOver();
      setPack(null);
      setView('wizard');
      setConfirming(false);
      onChange();
    } catch (error) {
      toast({ kind: 'error', title: 'Couldn’t start over', description: messageOr(error, 'Try again.') });
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  }

  return (
    <Card tone="ledger" className="flex flex-col gap-4">
      <section aria-label="Website builder" data-site-builder="">
        {view === 'generating' ? (
          <div className="grid gap-6 md:grid-cols-[1fr_16rem]">
            <GeneratingView />
            <PhonePreview answers={draft.answers} generating />
          </div>
        ) : view === 'result' && pack ? (
          <PackResult
            pack={pack}
            chosenPages={draft.answers.pages}
            reviewsBlock={reviewsBlock}
            busy={busy}
            onEdit={() => {
              setStep('review');
              setView('wizard');
            }}
            onStartOver={() => setConfirming(true)}
          />
        ) : (
          <BuilderWizard
            step={draft.stepId}
            answers={draft.answers}
            profile={profile}
            busy={busy}
            onAnswers={setAnswers}
            onBack={() => setStep(BUILDER_STEPS[Math.max(0, index - 1)])}
            onNext={next}
            onGenerate={() => void generate()}
          />
        )}
      </section>
      <ConfirmDialog
        open={confirming}
        title="Start over?"
        description="This deletes the generated pages and returns you to the first question. Your shop profile is not changed."
        confirmLabel="Start over"
        danger
        busy={busy}
        onConfirm={() => void confirmStartOver()}
        onClose={() => setConfirming(false)}
      />
    </Card>
  );
}
