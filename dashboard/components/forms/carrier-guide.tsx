'use client';

import { Pause, Play } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { cn } from '@/lib/cn';
import { carrierOf, carrierSteps, CHIP_CARRIERS, type CarrierId } from '@/lib/forms/carriers';
import { ExternalLink } from './external-link';

export const GUIDE_STEP_MS = 4_500;

/** The forwarding steps of one carrier, played one at a time (a plain list under reduced motion). */
export function CarrierGuide({
  ruvoNumber,
  carrierId,
  onCarrierChange,
  carrierIds = CHIP_CARRIERS,
}: {
  ruvoNumber: string;
  carrierId: string;
  onCarrierChange: (id: CarrierId) => void;
  carrierIds?: readonly CarrierId[];
}) {
  const reduced = useReducedMotion();
  const carrier = carrierOf(carrierId);
  const steps = useMemo(() => carrierSteps(carrier.id, ruvoNumber), [carrier.id, ruvoNumber]);
  const [step, setStep] = useState(0);
  const [playing, setPlaying] = useState(true);
  const [shown, setShown] = useState({ carrier: carrier.id, ruvoNumber });

  // Another carrier or number starts the guide over, playing.
  if (shown.carrier !== carrier.id || shown.ruvoNumber !== ruvoNumber) {
    setShown({ carrier: carrier.id, ruvoNumber });
    setStep(0);
    setPlaying(true);
  }

  const moving = playing && !reduced && steps.length > 1;
  useEffect(() => {
    if (!moving) return;
    const timer = setInterval(() => setStep((current) => (current + 1) % steps.length), GUIDE_STEP_MS);
    return () => clearInterval(timer);
  }, [moving, steps.length, carrier.id, ruvoNumber]);

  const at = Math.min(step, steps.length - 1);
  const current = steps[at];
  return (
    <div className="flex flex-col gap-3" data-carrier-guide={carrier.id}>
      <div role="group" aria-label="Carrier" className="flex flex-wrap gap-2">
        {carrierIds.map((id) => (
          <button
            key={id}
            type="button"
            aria-pressed={id === carrier.id}
            onClick={() => onCarrierChange(id)}
            className={cn(
              'min-h-9 rounded-full border px-3 text-label font-medium',
              id === carrier.id
                ? 'border-ruvo-brass bg-ruvo-brass/15 text-ruvo-text'
                : 'border-ruvo-border text-ruvo-text-secondary hover:text-ruvo-text',
            )}
          >
            {carrierOf(id).name}
          </button>
        ))}
      </div>
      {reduced ? (
        <ol className="list-decimal space-y-1 pl-5 text-body text-ruvo-text" aria-label={`${carrier.name} steps`}>
          {steps.map((entry) => (
            <li key={entry.caption}>{entry.caption}</li>
          ))}
        </ol>
      ) : (
        <div className="flex flex-col gap-3 rounded-(--radius-lg) border border-ruvo-border bg-ruvo-surface-2 p-4">
          <div className="flex items-center justify-between gap-3">
            <p className="text-label font-semibold text-ruvo-text-secondary" data-guide-step="">
              Step {at + 1} of {steps.length} · {carrier.name}
            </p>
            <button
              type="button"
              aria-label={playing ? 'Pause guide' : 'Play guide'}
              onClick={() => setPlaying((value) => !value)}
              className="inline-flex min-h-9 items-center gap-1.5 rounded-full border border-ruvo-border px-3 text-label text-ruvo-text-secondary hover:text-ruvo-text"
            >
              {playing ? (
                <Pause aria-hidden="true" className="size-3.5" />
              ) : (
                <Play aria-hidden="true" className="size-3.5" />
              )}
              {playing ? 'Pause' : 'Play'}
            </button>
          </div>
          <div className="flex flex-col gap-3 sm:flex-row sm:items-start">
            <div
              role="img"
              aria-label="On your phone"
              className="flex h-40 w-24 shrink-0 items-center justify-center rounded-[1.25rem] border-4 border-ruvo-border bg-ruvo-bg p-2 text-center text-[0.65rem] leading-tight text-ruvo-text"
            >
              {current.caption}
            </div>
            <div className="flex flex-col gap-1" aria-live="polite">
              <p className="text-body font-semibold text-ruvo-text">{current.caption}</p>
              <p className="text-body text-ruvo-text-secondary">{current.body}</p>
            </div>
          </div>
          <div className="h-1 overflow-hidden rounded-full bg-ruvo-border" aria-hidden="true">
            <div
              className="h-full rounded-full bg-ruvo-brass transition-[width] duration-300"
              style={{ width: `${((at + 1) / steps.length) * 100}%` }}
            />
          </div>
        </div>
      )}
      <p className="text-label text-ruvo-text-muted">
        These are Ruvo&apos;s real setup steps. For the carrier&apos;s own screens,{' '}
        <ExternalLink href={carrier.helpUrl}>{carrier.helpLabel}</ExternalLink>.
      </p>
    </div>
  );
}
