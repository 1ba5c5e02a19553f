'use client';

import { useState } from 'react';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { cn } from '@/lib/cn';
import type { CalendarProvider } from '@/lib/onboarding/draft';
import { CALENDAR_CHOICES, startCalendarSignIn } from '@/lib/onboarding/calendar';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import type { StepProps } from './step-props';
import { StepHeading } from './wizard-frame';

export function StepCalendar({
  draft,
  update,
  connect,
}: StepProps & { connect: (provider: CalendarProvider) => Promise<unknown> }) {
  const push = useToast();
  const [opening, setOpening] = useState(false);
  const choice = CALENDAR_CHOICES.find((entry) => entry.id === draft.calendarProvider);

  const signIn = async () => {
    if (opening) return;
    setOpening(true);
    try {
      push(await startCalendarSignIn(() => connect(draft.calendarProvider), openExternalUrl));
    } finally {
      setOpening(false);
    }
  };

  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="Where should Ruvo book appointments?"
        kicker="Pick Ruvo's scheduler, or sign in to Google / Outlook so bookings land on your real calendar."
      />
      <div role="radiogroup" aria-label="Calendar" className="grid gap-3 md:grid-cols-2">
        {CALENDAR_CHOICES.map((entry) => {
          const chosen = entry.id === draft.calendarProvider;
          return (
            <button
              key={entry.id}
              type="button"
              role="radio"
              aria-checked={chosen}
              data-calendar={entry.id}
              onClick={() => update({ calendarProvider: entry.id })}
              className={cn(
                'ruvo-glass flex flex-col gap-1 p-4 text-left',
                chosen ? 'ring-1 ring-ruvo-brass' : 'ruvo-glass-hover',
              )}
            >
              <span className="text-body font-semibold text-ruvo-text">{entry.title}</span>
              <span className="text-label text-ruvo-text-secondary">{entry.text}</span>
            </button>
          );
        })}
      </div>
      {choice?.connectLabel ? (
        <div className="flex flex-col gap-2">
          <div>
            <Button kind="ghost" disabled={opening} onClick={() => void signIn()}>
              {opening ? 'Opening sign-in…' : choice.connectLabel}
            </Button>
          </div>
          <p className="text-label text-ruvo-text-muted">
            You can also connect later from Settings → Integrations. Preference is saved either way.
          </p>
        </div>
      ) : null}
      {draft.calendarProvider === 'calcom' ? (
        <SettingsField label="Cal.com username">
          <SettingsInput
            placeholder="yourname"
            value={draft.calendarHandle}
            onChange={(event) => update({ calendarHandle: event.target.value })}
          />
        </SettingsField>
      ) : null}
    </div>
  );
}
