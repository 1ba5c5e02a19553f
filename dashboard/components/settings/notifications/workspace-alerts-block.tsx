'use client';

import type { FormEvent } from 'react';
import { SectionCard } from '@/components/ui/card';
import {
  ESCALATION_MAX,
  ESCALATION_MIN,
  SUMMARY_SCOPES,
  workspaceAlertsBody,
  workspaceAlertsForm,
  type SummaryScope,
  type WorkspaceAlertsForm,
} from '@/lib/settings/alerts';
import type { WorkspaceSettings } from '@/lib/settings/types';
import { SettingsField, SettingsInput, SettingsSelect } from '../settings-field';
import { SettingsSaveButton } from '../settings-save-button';
import { SettingsToggleRow } from '../toggle-switch';
import { useRecordForm } from '../use-record-form';
import { useSettingsSave } from '../use-settings-save';

/** The workspace's e-mail, text, summary and escalation preferences, saved on their own. */
export function WorkspaceAlertsBlock({ settings }: { settings: WorkspaceSettings | undefined }) {
  const { form, update } = useRecordForm<WorkspaceSettings, WorkspaceAlertsForm>(settings, workspaceAlertsForm);
  const { save, saving } = useSettingsSave();

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void save(workspaceAlertsBody(form), { success: { kind: 'success', title: 'Notification preferences saved' } });
  };

  return (
    <SectionCard title="Email and text">
      <form data-block="workspace-alerts" className="flex flex-col gap-4" onSubmit={submit}>
        <SettingsField label="Notification email" hint="We send daily recaps and emergency alerts here.">
          <SettingsInput
            type="email"
            value={form.notification_email}
            onChange={(event) => update('notification_email', event.target.value)}
          />
        </SettingsField>
        <SettingsToggleRow
          label="Email alerts"
          hint="Daily recap + any conversation Ruvo thinks you should see."
          checked={form.email_alerts_enabled === true}
          onChange={(checked) => update('email_alerts_enabled', checked)}
        />
        <SettingsToggleRow
          label="SMS alerts"
          hint="Texted alerts for emergencies and high-value leads."
          checked={form.sms_alerts_enabled === true}
          onChange={(checked) => update('sms_alerts_enabled', checked)}
        />
        <SettingsToggleRow
          label="Send customers a confirmation email"
          hint="When we have their email, send a booking confirmation with a calendar invite. Default on."
          checked={form.send_customer_confirmation_email}
          onChange={(checked) => update('send_customer_confirmation_email', checked)}
        />
        <SettingsToggleRow
          label="Email a summary after every call and chat"
          hint="Caller, reason, outcome, appointment time if booked, and links to the conversation and recording. Default on. Screened spam is never emailed."
          checked={form.owner_summary_email_enabled}
          onChange={(checked) => update('owner_summary_email_enabled', checked)}
        />
        <SettingsField
          label="Summary recipients"
          hint="Comma-separated. Leave blank to use the notification email above."
        >
          <SettingsInput
            value={form.owner_summary_recipient_emails}
            onChange={(event) => update('owner_summary_recipient_emails', event.target.value)}
          />
        </SettingsField>
        <SettingsField
          label="When to send a summary"
          hint="Every completed inbound call and chat, or only new leads and bookings."
        >
          <SettingsSelect
            value={form.owner_summary_scope}
            onChange={(event) => update('owner_summary_scope', event.target.value as SummaryScope)}
          >
            {SUMMARY_SCOPES.map((scope) => (
              <option key={scope.value} value={scope.value}>
                {scope.label}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField
          label="Escalate to you after"
          hint="If Ruvo can't resolve a conversation in this many minutes, you get a ping."
        >
          <span className="flex items-center gap-2">
            <SettingsInput
              type="number"
              min={ESCALATION_MIN}
              max={ESCALATION_MAX}
              step={1}
              required
              className="max-w-32"
              value={form.escalate_after_minutes}
              onChange={(event) => update('escalate_after_minutes', event.target.value)}
            />
            <span className="text-body text-ruvo-text-secondary">minutes</span>
          </span>
        </SettingsField>
        <div>
          <SettingsSaveButton saving={saving}>Save notification preferences</SettingsSaveButton>
        </div>
      </form>
    </SectionCard>
  );
}
