'use client';

import { Check } from 'lucide-react';
import type { ReactNode } from 'react';
import { ProgressBar } from '@/components/ui/progress-bar';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { cn } from '@/lib/cn';
import { stepName, stepPercent, WIZARD_STEPS, WIZARD_STEP_COUNT } from '@/lib/onboarding/steps';

/** The wizard's header: the logo, the step with its percentage and bar, and the step names with ticks. */
export function WizardProgress({ stepIdx }: { stepIdx: number }) {
  return (
    <div className="flex flex-col gap-3">
      <ProgressBar
        value={stepPercent(stepIdx)}
        label={`Setup · Step ${stepIdx + 1} of ${WIZARD_STEP_COUNT} · ${stepName(stepIdx)}`}
      />
      <ol aria-label="Setup steps" className="flex flex-wrap gap-x-4 gap-y-1 text-label">
        {WIZARD_STEPS.map((name, index) => (
          <li
            key={name}
            aria-current={index === stepIdx ? 'step' : undefined}
            data-done={index < stepIdx || undefined}
            className={cn(
              'inline-flex items-center gap-1',
              index === stepIdx ? 'text-ruvo-text' : index < stepIdx ? 'text-ruvo-ok' : 'text-ruvo-text-muted',
            )}
          >
            {index < stepIdx ? <Check aria-hidden="true" className="size-3" /> : null}
            {name}
          </li>
        ))}
      </ol>
    </div>
  );
}

export function WizardFrame({ stepIdx, children }: { stepIdx: number; children?: ReactNode }) {
  return (
    <main data-screen="onboarding" className="mx-auto flex min-h-dvh w-full max-w-2xl flex-col gap-6 px-4 py-8">
      <header className="flex flex-col gap-4">
        <div className="flex items-center justify-between gap-3">
          <RuvoLogo size={32} showWord />
          <span className="text-label text-ruvo-text-secondary">Setup · about 5 minutes</span>
        </div>
        <WizardProgress stepIdx={stepIdx} />
      </header>
      {children}
    </main>
  );
}

/** A step's heading and kicker. */
export function StepHeading({ title, kicker, badge }: { title: ReactNode; kicker?: ReactNode; badge?: ReactNode }) {
  return (
    <div className="flex flex-col gap-2">
      <h1 className="ruvo-serif text-large leading-tight text-ruvo-text">
        {title} {badge}
      </h1>
      {kicker ? <p className="text-body text-ruvo-text-secondary">{kicker}</p> : null}
    </div>
  );
}

export function WebsiteBadge() {
  return (
    <span className="rounded-full border border-ruvo-info px-2 align-middle text-label font-normal text-ruvo-info">
      from your website
    </span>
  );
}
