'use client';

import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { ToggleSwitch } from '@/components/settings/toggle-switch';
import { Button } from '@/components/ui/button';
import { ProgressBar } from '@/components/ui/progress-bar';
import { cn } from '@/lib/cn';
import type { BuilderAnswers } from '@/lib/content/builder/answers';
import { BUILDER_STEPS, type BuilderStep } from '@/lib/content/builder/catalogue';
import type { ShopProfile } from '@/lib/content/types';
import { BuilderQuestion, QUESTIONS } from './builder-questions';
import { PhonePreview } from './phone-preview';

export interface BuilderWizardProps {
  step: BuilderStep;
  answers: BuilderAnswers;
  profile: ShopProfile;
  busy: boolean;
  onAnswers: (change: (answers: BuilderAnswers) => BuilderAnswers) => void;
  onBack: () => void;
  /** Next and Skip: the step's default is applied and the wizard moves on. */
  onNext: () => void;
  onGenerate: () => void;
}

const PASSIVE_INPUTS = ['button', 'submit', 'file'];

/** Enter moves on, except where Enter already means something: text areas, buttons, links and file pickers. */
function entersNext(target: EventTarget): boolean {
  if (!(target instanceof HTMLElement)) return true;
  if (target.closest('textarea, button, a')) return false;
  return !(target instanceof HTMLInputElement && PASSIVE_INPUTS.includes(target.type));
}

/** One question at a time beside the live preview. */
export function BuilderWizard({
  step,
  answers,
  profile,
  busy,
  onAnswers,
  onBack,
  onNext,
  onGenerate,
}: BuilderWizardProps) {
  const [showPreview, setShowPreview] = useState(true);
  const questionRef = useRef<HTMLDivElement>(null);
  const headingRef = useRef<HTMLHeadingElement>(null);
  const firstStep = useRef(true);
  const index = BUILDER_STEPS.indexOf(step);
  const last = step === 'review';

  useEffect(() => {
    if (firstStep.current) {
      firstStep.current = false;
      return;
    }
    // The step's own first field when it has one; the question heading otherwise.
    const field = questionRef.current?.querySelector<HTMLElement>('[data-autofocus]');
    (field ?? headingRef.current)?.focus();
  }, [step]);

  function onKeyDown(event: KeyboardEvent<HTMLDivElement>) {
    if (event.key !== 'Enter' || event.nativeEvent.isComposing || !entersNext(event.target)) return;
    event.preventDefault();
    if (last) onGenerate();
    else onNext();
  }

  const question = QUESTIONS[step];
  return (
    <div className="flex flex-col gap-4" data-builder-view="wizard">
      <div className="flex flex-wrap items-start justify-between gap-2">
        <div className="flex flex-col gap-1">
          <h2 className="text-title text-ruvo-text">Website builder</h2>
          <p className="text-body text-ruvo-text-secondary">
            One question at a time. Skip anything — we’ll use what’s already on file.
          </p>
        </div>
        <div className="md:hidden">
          <ToggleSwitch checked={showPreview} onChange={setShowPreview} label="Show preview" />
        </div>
      </div>
      <div className="grid gap-6 md:grid-cols-[1fr_16rem]">
        <div ref={questionRef} className="flex flex-col gap-4" onKeyDown={onKeyDown} data-builder-step={step}>
          <ProgressBar value={((index + 1) / BUILDER_STEPS.length) * 100} label={`Question ${index + 1} of 8`} />
          <div className="flex flex-col gap-1">
            <h3 ref={headingRef} tabIndex={-1} className="text-title text-ruvo-text outline-none">
              {question.title}
            </h3>
            <p className="text-body text-ruvo-text-secondary">{question.hint}</p>
          </div>
          <BuilderQuestion key={step} step={step} answers={answers} profile={profile} onAnswers={onAnswers} />
          <div className="flex flex-wrap gap-2">
            <Button kind="ghost" disabled={index === 0} onClick={onBack}>
              Back
            </Button>
            {last ? null : (
              <Button kind="ghost" onClick={onNext}>
                Skip
              </Button>
            )}
            {last ? (
              <Button disabled={busy} onClick={onGenerate}>
                Generate site
              </Button>
            ) : (
              <Button onClick={onNext}>Next</Button>
            )}
          </div>
        </div>
        <div className={cn(showPreview ? 'block' : 'hidden md:block')}>
          <PhonePreview answers={answers} generating={false} />
        </div>
      </div>
    </div>
  );
}
