'use client';

import { useRef, useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { TimeSelect } from '@/components/forms/time-select';
import { SectionCard } from '@/components/ui/card';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { OWNER_ALERT_KINDS, OWNER_ALERT_TEXTS, type OwnerAlertSettings } from '@/lib/owner-alerts/kinds';
import {
  alertSettingsBody,
  alertSettingsOfReply,
  nextAlertCopy,
  normaliseAlertSettings,
  OWNER_ALERT_SETTINGS_KEY,
  QUIET_END_SHOWN,
  QUIET_START_SHOWN,
  timezoneValue,
} from '@/lib/settings/alerts';
import { saveErrorToast } from '@/lib/settings/save';
import { SettingsField, SettingsInput } from '../settings-field';
import { SettingsSaveButton } from '../settings-save-button';
import { SettingsToggleRow } from '../toggle-switch';

/**
 * The desktop and phone alerts record. The owner-alert stream raises these alerts through the shell; this block only
 * edits what the service applies to them. Unsaved edits stand against updates from the server.
 */
export function OwnerAlertsBlock() {
  const push = useToast();
  const read = useSWR(OWNER_ALERT_SETTINGS_KEY, fetchKey, { revalidateOnFocus: false });
  const [copy, setCopy] = useState<OwnerAlertSettings>(() => normaliseAlertSettings({}));
  const [saving, setSaving] = useState(false);
  const state = useRef({ dirty: false, saving: false });

  // A new record from the server is taken in the render that sees it (so the defaults never show for a frame),
  // unless the block holds unsaved edits or is saving.
  const [seen, setSeen] = useState<unknown>(undefined);
  if (read.data !== undefined && read.data !== seen) {
    setSeen(read.data);
    setCopy(nextAlertCopy(copy, read.data, { dirty: state.current.dirty, saving: state.current.saving }));
  }

  const edit = (changes: Partial<OwnerAlertSettings>) => {
    state.current.dirty = true;
    setCopy((local) => ({ ...local, ...changes }));
  };

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (state.current.saving) return;
    state.current.saving = true;
    setSaving(true);
    try {
      const reply = await api.patchOwnerAlertSettings(alertSettingsBody(copy));
      setCopy(alertSettingsOfReply(reply));
      state.current.dirty = false;
      // The reply is the saved record: it becomes the cached one without another read.
      await read.mutate(reply, { revalidate: false });
      push({ kind: 'success', title: 'Desktop and mobile alerts saved' });
    } catch (error) {
      push(saveErrorToast(error));
    } finally {
      state.current.saving = false;
      setSaving(false);
    }
  };

  return (
    <SectionCard title="Desktop and phone alerts">
      <p className="mb-4 text-body text-ruvo-text-secondary">
        These reach you and your staff in the Windows app and, later, iOS or Android. They never text a customer.
        Defaults are on, with no quiet hours.
      </p>
      {read.data === undefined ? (
        <Skeleton className="h-64 rounded-(--radius-lg)" />
      ) : (
        <form data-block="owner-alerts" className="flex flex-col gap-4" onSubmit={(event) => void submit(event)}>
          {OWNER_ALERT_KINDS.map((kind) => (
            <SettingsToggleRow
              key={kind}
              label={OWNER_ALERT_TEXTS[kind].label}
              hint={OWNER_ALERT_TEXTS[kind].hint}
              checked={copy[kind]}
              onChange={(checked) => edit({ [kind]: checked })}
            />
          ))}
          <SettingsToggleRow
            label="Quiet hours"
            hint="Pause desktop and phone alerts overnight. Email summaries still follow the settings above."
            checked={copy.quiet_hours_enabled}
            onChange={(checked) => edit({ quiet_hours_enabled: checked })}
          />
          <div className="grid gap-4 md:grid-cols-3">
            <SettingsField label="Start" hint="Local time, for example 9:00 PM">
              <TimeSelect
                label="Start"
                value={copy.quiet_hours_start ?? QUIET_START_SHOWN}
                onChange={(value: string) => edit({ quiet_hours_start: value })}
              />
            </SettingsField>
            <SettingsField label="End" hint="Local time, for example 8:00 AM">
              <TimeSelect
                label="End"
                value={copy.quiet_hours_end ?? QUIET_END_SHOWN}
                onChange={(value: string) => edit({ quiet_hours_end: value })}
              />
            </SettingsField>
            <SettingsField label="Timezone" hint="IANA name such as America/Denver. Leave blank to use UTC.">
              <SettingsInput
                placeholder="America/Denver"
                value={copy.timezone ?? ''}
                onChange={(event) => edit({ timezone: timezoneValue(event.target.value) })}
              />
            </SettingsField>
          </div>
          <div>
            <SettingsSaveButton saving={saving}>Save desktop and phone alerts</SettingsSaveButton>
          </div>
        </form>
      )}
    </SectionCard>
  );
}
