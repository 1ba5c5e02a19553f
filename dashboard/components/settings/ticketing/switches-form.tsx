'use client';

import type { FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { SAVING_LABEL } from '@/lib/settings/save';
import { ASSIGNMENT_RULES, type TicketAssignmentRule, type TicketingSwitchesForm } from '@/lib/settings/ticketing';
import { SettingsField, SettingsSelect } from '../settings-field';
import { SettingsToggleRow } from '../toggle-switch';

export interface SwitchesFormProps {
  /** Null while the settings record has not arrived. */
  form: TicketingSwitchesForm | null;
  onChange(form: TicketingSwitchesForm): void;
  onSave(): void;
  busy: boolean;
  saving: boolean;
}

/** The queue's own switches: on or off, who gets a new ticket, and whether the caller is texted its number. */
export function SwitchesForm({ form, onChange, onSave, busy, saving }: SwitchesFormProps) {
  const submit = (event: FormEvent) => {
    event.preventDefault();
    onSave();
  };
  return (
    <SectionCard title="Your ticket queue">
      {form === null ? (
        <p className="text-body text-ruvo-text-secondary">Loading…</p>
      ) : (
        <form className="flex flex-col gap-4" onSubmit={submit}>
          <SettingsToggleRow
            label="Log tickets from calls and texts"
            hint="When a caller reports a problem, Ruvo opens a ticket in your queue."
            checked={form.ticketing_enabled}
            onChange={(checked) => onChange({ ...form, ticketing_enabled: checked })}
          />
          <SettingsField label="Who gets a new ticket" hint="Leave unassigned if you want to triage from the queue.">
            <SettingsSelect
              value={form.ticketing_assignment_rule}
              onChange={(event) =>
                onChange({ ...form, ticketing_assignment_rule: event.target.value as TicketAssignmentRule })
              }
            >
              {ASSIGNMENT_RULES.map((rule) => (
                <option key={rule.id} value={rule.id}>
                  {rule.label}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
          <SettingsToggleRow
            label="After I approve, text the caller the ticket number"
            hint="Ruvo never texts the caller until you tap Approve on the ticket."
            checked={form.ticketing_notify_caller}
            onChange={(checked) => onChange({ ...form, ticketing_notify_caller: checked })}
          />
          <Button type="submit" className="self-start" disabled={busy}>
            {saving ? SAVING_LABEL : 'Save'}
          </Button>
        </form>
      )}
    </SectionCard>
  );
}
