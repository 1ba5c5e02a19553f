'use client';

import Link from 'next/link';
import { useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { useUser } from '@/components/auth/use-auth-store';
import { TimeSelect } from '@/components/forms/time-select';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { relativeTime } from '@/lib/format';
import { routePath } from '@/lib/routes';
import { digitsOnly } from '@/lib/settings/digits';
import { saveErrorToast } from '@/lib/settings/save';
import {
  approvalText,
  auditLine,
  businessSample,
  modeBanner,
  previewSamples,
  reactivationBatch,
  serviceSample,
  TEXTING_KEY,
  TEXTING_SWITCHES,
  TEXTING_TEMPLATES,
  textingBody,
  textingForm,
  textingOverview,
  type ReactivationBatch,
  type TextingForm,
} from '@/lib/settings/texting';
import type { WorkspaceSettings } from '@/lib/settings/types';
import { SettingsField, SettingsInput } from '../settings-field';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsSaveButton } from '../settings-save-button';
import { SettingsToggleRow } from '../toggle-switch';
import { useBusyAction } from '../use-busy-action';
import { useDashboardSettings } from '../use-dashboard-settings';
import { useRecordForm } from '../use-record-form';
import { useSettingsSave } from '../use-settings-save';
import { TemplateEditor } from './template-editor';

const SHELL = {
  eyebrow: 'Customer SMS',
  title: 'Texting',
  subtitle:
    'Every feature stays off until you turn it on. In watch-first mode Ruvo drafts texts but does not send them.',
  // This screen leads on to the conversations, whatever the next-step map says for its route.
  nextHref: routePath('conversations'),
  nextLabel: 'Open conversations',
};

function ReactivationCard({ enabled, onApproved }: { enabled: boolean; onApproved: () => unknown }) {
  const push = useToast();
  const [batch, setBatch] = useState<ReactivationBatch | null>(null);
  const { busy, run } = useBusyAction();
  const preview = () =>
    run('preview', async () => {
      try {
        const next = reactivationBatch(await api.previewReactivation());
        setBatch(next);
        push({
          kind: 'success',
          title: 'Preview ready',
          description: `${next.count} consented or dormant contacts listed. Nothing sent.`,
        });
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Preview failed', errorFallback: "Couldn't build a preview." }));
      }
    });
  const approve = (kept: ReactivationBatch) =>
    run('approve', async () => {
      try {
        const reply = await api.approveReactivation(kept.batch_id);
        push({ kind: 'success', title: 'Batch approved', description: approvalText(reply) });
        setBatch(null);
        await onApproved();
      } catch (error) {
        push(saveErrorToast(error, { errorTitle: 'Approve failed', errorFallback: "Couldn't approve." }));
      }
    });
  return (
    <SectionCard title="Reactivation batch">
      <div className="flex flex-col gap-3">
        <p className="text-body text-ruvo-text-secondary">
          Preview first. Nothing queues until you approve. Contacts without recorded SMS consent stay off the send list.
        </p>
        <div className="flex flex-wrap gap-2">
          <Button kind="ghost" disabled={!enabled || busy !== null} onClick={() => void preview()}>
            {busy === 'preview' ? 'Working…' : 'Preview dormant customers'}
          </Button>
          {batch ? (
            <Button disabled={busy !== null} onClick={() => void approve(batch)}>
              {busy === 'approve' ? 'Working…' : `Approve ${batch.count} messages`}
            </Button>
          ) : null}
        </div>
        {batch ? (
          batch.previews.length === 0 ? (
            <EmptyStateCard
              title="No dormant consented contacts"
              description="Ruvo only texts people who already opted in."
            />
          ) : (
            <ul className="flex flex-col gap-2">
              {batch.previews.map((entry, index) => (
                <li key={`${entry.customer_id}-${index}`} className="ruvo-ledger-row flex flex-col gap-1 py-2">
                  <span className="text-body text-ruvo-text">
                    {entry.customer_name} · {entry.phone_e164} · {entry.has_consent ? 'consented' : 'no consent'}
                  </span>
                  <span className="text-label text-ruvo-text-secondary">{entry.message}</span>
                </li>
              ))}
            </ul>
          )
        ) : null}
      </div>
    </SectionCard>
  );
}

export function TextingScreen() {
  const read = useSWR(TEXTING_KEY, fetchKey, { revalidateOnFocus: false });
  const settingsRead = useDashboardSettings();
  const user = useUser();
  const overview = read.data === undefined || read.data === null ? null : textingOverview(read.data);
  const { form, update } = useRecordForm<WorkspaceSettings, TextingForm>(overview?.settings, textingForm);
  const { save, saving } = useSettingsSave();

  if (overview === null) {
    return (
      <SettingsPageShell {...SHELL}>
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }

  const record = settingsRead.data;
  const samples = previewSamples(
    businessSample(record?.settings?.business_name, record?.client?.name, user?.business_name),
    serviceSample(record?.settings?.services),
  );

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    const outcome = await save(textingBody(form), { success: { kind: 'success', title: 'Texting settings saved' } });
    if (outcome.status === 'saved') await read.mutate();
  };

  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-texting" className="flex flex-col gap-4">
        <p role="note" className="ruvo-glass p-4 text-body text-ruvo-text">
          {modeBanner(overview.mode)}
        </p>
        <form className="flex flex-col gap-4" onSubmit={(event) => void submit(event)}>
          <SectionCard title="Features">
            <div className="flex flex-col gap-4">
              {TEXTING_SWITCHES.map((item) => (
                <SettingsToggleRow
                  key={item.key}
                  label={item.label}
                  hint={item.hint}
                  checked={form[item.key]}
                  onChange={(checked) => update(item.key, checked)}
                />
              ))}
            </div>
          </SectionCard>
          <SectionCard title="Marketing limits">
            <div className="grid gap-4 md:grid-cols-3">
              <SettingsField label="Quiet start" hint="No marketing texts after this local hour.">
                <TimeSelect
                  label="Quiet start"
                  value={form.sms_quiet_start}
                  onChange={(value) => update('sms_quiet_start', value)}
                />
              </SettingsField>
              <SettingsField label="Quiet end" hint="Marketing texts resume after this hour.">
                <TimeSelect
                  label="Quiet end"
                  value={form.sms_quiet_end}
                  onChange={(value) => update('sms_quiet_end', value)}
                />
              </SettingsField>
              <SettingsField label="Daily cap" hint="Max marketing texts per day. Default 200.">
                <SettingsInput
                  inputMode="numeric"
                  value={form.sms_daily_cap}
                  onChange={(event) => update('sms_daily_cap', digitsOnly(event.target.value))}
                />
              </SettingsField>
            </div>
          </SectionCard>
          <SectionCard title="Message templates">
            <div className="flex flex-col gap-5">
              {TEXTING_TEMPLATES.map((item) => (
                <TemplateEditor
                  key={item.key}
                  label={item.label}
                  rows={item.rows}
                  value={form[item.key]}
                  onChange={(stored) => update(item.key, stored)}
                  samples={samples}
                />
              ))}
            </div>
          </SectionCard>
          <div>
            <SettingsSaveButton saving={saving}>Save texting settings</SettingsSaveButton>
          </div>
        </form>

        <ReactivationCard enabled={form.sms_reactivation_enabled} onApproved={() => read.mutate()} />

        <SectionCard title="Consent">
          <div className="flex flex-col gap-3">
            <p className="text-body text-ruvo-text">
              {overview.consent.opted_in} opted in · {overview.consent.opted_out} opted out
            </p>
            {overview.opt_outs.length === 0 ? (
              <p className="text-label text-ruvo-text-secondary">No STOP opt-outs yet.</p>
            ) : (
              <ul className="flex flex-col gap-1">
                {overview.opt_outs.map((entry, index) => (
                  <li key={`${entry.phone_e164}-${index}`} className="text-body text-ruvo-text">
                    {entry.phone_e164}{' '}
                    <span className="text-label text-ruvo-text-secondary">
                      {entry.source} · {relativeTime(entry.source_at)}
                    </span>
                  </li>
                ))}
              </ul>
            )}
            {overview.prospecting_notice ? (
              <p className="text-label text-ruvo-text-secondary">{overview.prospecting_notice}</p>
            ) : null}
            <Link href={routePath('conversations')} className="self-start text-body text-ruvo-brass">
              Open SMS conversations
            </Link>
          </div>
        </SectionCard>

        <SectionCard title="Delivery audit">
          {overview.audit.length === 0 ? (
            <EmptyStateCard
              title="No SMS attempts yet"
              description="Practice drafts and real deliveries show up here after you send a text."
            />
          ) : (
            <ul className="flex flex-col gap-2">
              {overview.audit.map((entry, index) => (
                <li key={`${entry.id}-${index}`} className="ruvo-ledger-row flex flex-col gap-1 py-2">
                  <span className="text-body text-ruvo-text">{auditLine(entry)}</span>
                  <span className="text-label text-ruvo-text-secondary">{entry.body_preview}</span>
                </li>
              ))}
            </ul>
          )}
        </SectionCard>
      </div>
    </SettingsPageShell>
  );
}
