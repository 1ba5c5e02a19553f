'use client';

import { useEffect, useState } from 'react';
import { ExternalLink } from '@/components/forms/external-link';
import { Button } from '@/components/ui/button';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { nextStep, WALKTHROUGH_STEP_MS } from '@/lib/settings/ticketing';
import type { TicketingProvider } from '@/lib/settings/ticketing-providers';

function StepList({ steps }: { steps: readonly string[] }) {
  return (
    <ol className="flex list-decimal flex-col gap-1 pl-5 text-body text-ruvo-text-secondary">
      {steps.map((step) => (
        <li key={step}>{step}</li>
      ))}
    </ol>
  );
}

/**
 * The provider's set-up steps played one after another, wrapping round; a new provider is given a fresh player
 * (its key), so it starts at the first step, playing. With reduced motion the steps are a plain list.
 */
export function WalkthroughPlayer({ provider }: { provider: TicketingProvider }) {
  const reduced = useReducedMotion();
  const [step, setStep] = useState(0);
  const [playing, setPlaying] = useState(true);
  const count = provider.steps.length;

  useEffect(() => {
    if (reduced || !playing) return;
    const timer = window.setInterval(() => setStep((current) => nextStep(current, count)), WALKTHROUGH_STEP_MS);
    return () => window.clearInterval(timer);
  }, [reduced, playing, count]);

  const help = <ExternalLink href={provider.helpUrl}>Open their help article</ExternalLink>;
  if (reduced) {
    return (
      <div data-walkthrough="list" className="flex flex-col gap-2">
        <StepList steps={provider.steps} />
        {help}
      </div>
    );
  }
  return (
    <div data-walkthrough="player" className="grid gap-4 md:grid-cols-2">
      <section className="ruvo-glass flex flex-col gap-2 p-4" aria-label={`${provider.title} walkthrough`}>
        <div className="flex items-center justify-between gap-2">
          <h3 className="text-body font-semibold text-ruvo-text">{provider.title} walkthrough</h3>
          <Button kind="ghost" onClick={() => setPlaying((current) => !current)}>
            {playing ? 'Pause' : 'Play'}
          </Button>
        </div>
        <p data-walkthrough-step className="text-label text-ruvo-text-muted">
          Step {step + 1} of {count}
        </p>
        <p className="text-body text-ruvo-text">{provider.steps[step]}</p>
        <p className="text-label text-ruvo-text-muted">Captioned steps. Official screens live in their help article.</p>
      </section>
      <div className="flex flex-col gap-2">
        <StepList steps={provider.steps} />
        {help}
      </div>
    </div>
  );
}
