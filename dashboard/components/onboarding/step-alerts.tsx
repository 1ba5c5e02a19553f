import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import type { StepProps } from './step-props';
import { StepHeading } from './wizard-frame';

export function StepAlerts({ draft, update }: StepProps) {
  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="Where should we reach you?"
        kicker="Optional — skip for later in Settings. Set the number customers already call, then forward it to Ruvo."
      />
      <SettingsField label="Your mobile (SMS alerts)">
        <SettingsInput
          type="tel"
          inputMode="tel"
          autoComplete="tel"
          placeholder="(555) 123-4567"
          value={draft.ownerAlertPhone}
          onChange={(event) => update({ ownerAlertPhone: event.target.value })}
        />
      </SettingsField>
      <SettingsField label="Alert email">
        <SettingsInput
          type="email"
          autoComplete="email"
          placeholder="you@yourshop.com"
          value={draft.notificationEmail}
          onChange={(event) => update({ notificationEmail: event.target.value })}
        />
      </SettingsField>
      <p className="text-label text-ruvo-text-muted">
        This is your personal line — not the business number customers call.
      </p>
    </div>
  );
}
