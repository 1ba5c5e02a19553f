import { HoursEditor } from '@/components/forms/hours-editor';
import type { StepProps } from './step-props';
import { StepHeading, WebsiteBadge } from './wizard-frame';

export function StepHours({ draft, update }: StepProps) {
  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="When are you open?"
        kicker={`Ruvo uses this to know when to book — and when to say "we're closed".`}
        badge={draft.hoursFromWebsite ? <WebsiteBadge /> : null}
      />
      <HoursEditor value={draft.hours} onChange={(hours) => update({ hours })} />
    </div>
  );
}
