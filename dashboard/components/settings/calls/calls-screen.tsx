'use client';

import type { FormEvent, ReactNode } from 'react';
import { SectionCard } from '@/components/ui/card';
import { Skeleton } from '@/components/ui/skeleton';
import { PHONE_HINT } from '@/lib/forms/forwarding';
import { routePath } from '@/lib/routes';
import {
  CALL_ANSWERING_MODES,
  callHandlingBody,
  callHandlingForm,
  onCallLine,
  TRANSFER_HINT_TAIL,
  type CallAnsweringMode,
  type CallHandlingForm,
} from '@/lib/settings/call-handling';
import { digitsOnly } from '@/lib/settings/digits';
import type { WorkspaceSettings } from '@/lib/settings/types';
import { SettingsField, SettingsInput, SettingsSelect } from '../settings-field';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsSaveButton } from '../settings-save-button';
import { SettingsToggleRow } from '../toggle-switch';
import { useDashboardSettings } from '../use-dashboard-settings';
import { useRecordForm } from '../use-record-form';
import { useSettingsSave } from '../use-settings-save';

const SHELL = {
  eyebrow: 'Voice',
  title: 'Calls & answering',
  subtitle: 'When Ruvo picks up, whether calls are recorded, deposits, and transfers.',
  nextHref: routePath('voice'),
  nextLabel: 'Set the greeting',
};

const DEPOSIT_WARNING =
  'Connect your own Stripe key under Customer payments first. Ruvo never charges on your behalf with the Ruvo SaaS key.';
const TRANSFER_PRACTICE =
  'In practice or watch-first, Ruvo records the request and takes a message. When answering is on, Ruvo rings the transfer number. If no one picks up, Ruvo takes a message and says so.';

function Section({ title, children }: { title: string; children?: ReactNode }) {
  return (
    <SectionCard title={title}>
      <div className="flex flex-col gap-4">{children}</div>
    </SectionCard>
  );
}

export function CallsScreen() {
  const { data } = useDashboardSettings();
  const settings = data?.settings;
  const { form, update } = useRecordForm<WorkspaceSettings, CallHandlingForm>(settings, callHandlingForm);
  const { save, saving } = useSettingsSave();

  if (!data) {
    return (
      <SettingsPageShell {...SHELL}>
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }

  const toggle = (key: keyof CallHandlingForm) => (checked: boolean) => update(key, checked as never);
  const digits = (key: keyof CallHandlingForm) => ({
    inputMode: 'numeric' as const,
    value: form[key] as string,
    onChange: (event: { target: { value: string } }) => update(key, digitsOnly(event.target.value) as never),
  });
  const mode = CALL_ANSWERING_MODES.find((item) => item.value === form.call_answering_mode)!;

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void save(callHandlingBody(form), {
      success: {
        kind: 'success',
        title: 'Call settings saved',
        description: 'Ruvo will use these on the next inbound call.',
      },
      errorTitle: "Couldn't save call settings",
      errorFallback: 'Try again in a moment.',
    });
  };

  return (
    <SettingsPageShell {...SHELL}>
      <form data-screen="settings-calls" className="flex flex-col gap-4" onSubmit={submit}>
        <Section title="When Ruvo answers">
          <SettingsField label="Answering mode" hint={mode.hint}>
            <SettingsSelect
              value={form.call_answering_mode}
              onChange={(event) => update('call_answering_mode', event.target.value as CallAnsweringMode)}
            >
              {CALL_ANSWERING_MODES.map((item) => (
                <option key={item.value} value={item.value}>
                  {item.label}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
        </Section>

        <Section title="Recordings & transcripts">
          <SettingsToggleRow
            label="Store call audio on the Calls page"
            checked={form.call_recording_enabled}
            onChange={toggle('call_recording_enabled')}
          />
          <SettingsToggleRow
            label="Say “This call may be recorded” in the greeting"
            hint="Recording disclosure plays before Ruvo starts the conversation."
            checked={form.call_recording_disclosure}
            onChange={toggle('call_recording_disclosure')}
          />
          <SettingsField label="Keep recordings (days)" hint="Minimum 7. Transcripts stay on the same schedule.">
            <SettingsInput {...digits('call_recording_retention_days')} />
          </SettingsField>
        </Section>

        <Section title="Booking deposit">
          <SettingsToggleRow
            label="Ask for a card deposit when Ruvo books"
            checked={form.booking_deposit_enabled}
            onChange={toggle('booking_deposit_enabled')}
          />
          {form.booking_deposit_enabled && settings?.job_payments_configured !== true ? (
            <p role="note" className="text-label text-ruvo-warn">
              {DEPOSIT_WARNING}
            </p>
          ) : null}
          <SettingsField label="Deposit amount" hint="Enter cents — $50 is 5000. Minimum 50¢.">
            <SettingsInput
              {...digits('booking_deposit_cents')}
              disabled={!form.booking_deposit_enabled}
              title={form.booking_deposit_enabled ? undefined : 'Turn on card deposits first.'}
            />
          </SettingsField>
        </Section>

        <Section title="No-show prevention">
          <SettingsToggleRow
            label="Extra confirm/reschedule reminder for high-risk bookings"
            hint="Off by default. Drafts wait for your approval. SMS reminders also need Settings → Texting."
            checked={form.no_show_prevention_enabled}
            onChange={toggle('no_show_prevention_enabled')}
          />
          <SettingsField
            label="Risk threshold (0–100)"
            hint="Default 60, matching Ruvo's high-risk score. Unconfirmed jobs at this score or above get a draft reminder."
          >
            <SettingsInput {...digits('no_show_risk_threshold')} disabled={!form.no_show_prevention_enabled} />
          </SettingsField>
          <SettingsToggleRow
            label="We keep a waitlist"
            hint="If a high-risk booking stays unconfirmed, Ruvo can suggest offering the slot to the waitlist."
            checked={form.appointment_waitlist_enabled}
            onChange={toggle('appointment_waitlist_enabled')}
          />
        </Section>

        <Section title="Emergency / on-call">
          <SettingsToggleRow
            label="Warm-transfer emergencies to the on-call number"
            checked={form.emergency_warm_transfer}
            onChange={toggle('emergency_warm_transfer')}
          />
          <p className="text-label text-ruvo-text-secondary">{onCallLine(settings?.owner_alert_phone)}</p>
        </Section>

        <Section title="Transfer to a person">
          <SettingsToggleRow
            label="Transfer when the caller asks for a person"
            hint="Keywords like “talk to someone” or “speak to the owner”. Emergencies still transfer first."
            checked={form.transfer_on_request_enabled}
            onChange={toggle('transfer_on_request_enabled')}
          />
          <SettingsField label="Transfer number" hint={`${PHONE_HINT}${TRANSFER_HINT_TAIL}`}>
            <SettingsInput
              type="tel"
              placeholder="(555) 123-4567"
              value={form.transfer_number}
              onChange={(event) => update('transfer_number', event.target.value)}
              disabled={!form.transfer_on_request_enabled}
              title={form.transfer_on_request_enabled ? undefined : 'Turn on transfer-to-a-person first.'}
            />
          </SettingsField>
          <SettingsToggleRow
            label="Business hours only"
            hint="After hours Ruvo takes a message instead of ringing."
            checked={form.transfer_business_hours_only}
            onChange={toggle('transfer_business_hours_only')}
          />
          <SettingsField
            label="Trigger phrases"
            hint="Comma-separated. Defaults cover person / human / someone / owner / manager."
          >
            <SettingsInput
              value={form.transfer_keywords}
              onChange={(event) => update('transfer_keywords', event.target.value)}
              disabled={!form.transfer_on_request_enabled}
            />
          </SettingsField>
          <p className="text-label text-ruvo-text-secondary">{TRANSFER_PRACTICE}</p>
        </Section>

        <Section title="Customer memory">
          <SettingsToggleRow
            label="Remember returning callers on live calls"
            hint="Looks up the number in your customer book and greets them by first name. Does not recite private details unprompted. Off by default."
            checked={form.voice_call_memory_enabled}
            onChange={toggle('voice_call_memory_enabled')}
          />
        </Section>

        <div>
          <SettingsSaveButton saving={saving}>Save call settings</SettingsSaveButton>
        </div>
      </form>
    </SettingsPageShell>
  );
}
