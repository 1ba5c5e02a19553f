'use client';

import { m } from 'motion/react';
import { RuvoLogo } from '@/components/ui/ruvo-logo';
import { useReducedMotion } from '@/components/ui/use-reduced-motion';
import { formatPhone } from '@/lib/phone';
import type { StepProps } from './step-props';

export function StepGoLive({ draft }: Pick<StepProps, 'draft'>) {
  const reduced = useReducedMotion();
  const name = draft.businessName.trim() || 'your business';
  const number = draft.ruvoNumber.trim();
  return (
    <div className="flex flex-col items-center gap-4 text-center">
      <m.div
        initial={reduced ? false : { scale: 0.4, opacity: 0 }}
        animate={{ scale: 1, opacity: 1 }}
        transition={{ type: 'spring', stiffness: 260, damping: 16 }}
      >
        <RuvoLogo size={72} />
      </m.div>
      <h1 className="ruvo-serif text-large leading-tight text-ruvo-text">Ready when you are.</h1>
      <p className="text-body text-ruvo-text-secondary">
        {`Tap below to put Ruvo live for ${name}${number ? ` at ${formatPhone(number)}` : ''}. Website drafts you kept will save now. The next missed call will be handled automatically.`}
      </p>
    </div>
  );
}
