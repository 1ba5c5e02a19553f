'use client';

import { useEffect, useRef, useState } from 'react';
import { AddonSettingsPageShell } from '@/components/settings/settings-page-shell';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { complianceForm, compliancePatch, payloadOf, retentionYears, type ComplianceForm } from '@/lib/addons/payload';
import { localDate } from '@/lib/local-time';
import { AddonSkeleton, ChecklistRow } from './addon-parts';
import { useAddon } from './use-addon';

type Flag = 'baa_signed' | 'encrypt_transcripts' | 'hipaa_mode';

function FlagBox({ label, checked, onChange }: { label: string; checked: boolean; onChange(value: boolean): void }) {
  return (
    <label className="flex min-h-11 items-center gap-2">
      <input
        type="checkbox"
        aria-label={label}
        checked={checked}
        onChange={(event) => onChange(event.target.checked)}
      />
      <span className="text-label text-ruvo-text-secondary">{checked ? 'On' : 'Off'}</span>
    </label>
  );
}

function statusHeading(form: ComplianceForm): string {
  if (!form.baa_signed) return 'BAA not requested';
  return form.baa_signed_at ? `Requested ${localDate(form.baa_signed_at)}` : 'BAA requested';
}

/** What a healthcare practice needs of its data handling, recorded for the compliance team. */
export function ComplianceScreen() {
  const toast = useToast();
  const addon = useAddon('compliance');
  const [form, setForm] = useState<ComplianceForm>(() => complianceForm({}));
  const [retention, setRetention] = useState(String(form.retention_years));
  const [saving, setSaving] = useState(false);
  const busy = useRef(false);
  const { payload } = addon;
  useEffect(() => {
    const read = complianceForm(payload);
    setForm(read);
    setRetention(String(read.retention_years));
  }, [payload]);

  const setFlag = (key: Flag) => (value: boolean) => setForm((now) => ({ ...now, [key]: value }));

  const save = async () => {
    if (busy.current) return;
    busy.current = true;
    setSaving(true);
    const body = compliancePatch({ ...form, retention_years: retentionYears(retention) }, new Date().toISOString());
    try {
      if (body.baa_signed) await api.patchSettings({ hipaa_baa_acknowledged: true });
      const reply = await api.patchAddonSettings('compliance', body);
      const stored = payloadOf(reply).baa_signed_at;
      setForm((now) => ({ ...now, baa_signed_at: typeof stored === 'string' ? stored : null }));
      toast({ kind: 'success', title: 'Compliance settings saved' });
      await addon.reread();
    } catch (error) {
      toast({
        kind: 'error',
        title: 'Save failed',
        description: apiMessageOr(error, "Couldn't save compliance settings."),
      });
    } finally {
      busy.current = false;
      setSaving(false);
    }
  };

  return (
    <AddonSettingsPageShell
      eyebrow="Add-on · HIPAA"
      title="Healthcare handling requirements."
      kicker="Tell us what your practice needs. These are requirements we record and our compliance team acts on -- they are not switches that reconfigure how Ruvo handles data."
    >
      <div data-screen="settings-compliance" className="flex flex-col gap-4">
        {addon.loading ? (
          <AddonSkeleton />
        ) : (
          <>
            <div className="grid gap-3 md:grid-cols-2">
              <Card tone="warm">
                <div className="flex flex-col gap-2" data-baa-status="">
                  <p className="ruvo-eyebrow">{form.baa_signed ? 'BAA requested' : 'No BAA request'}</p>
                  <h2 className="ruvo-serif text-heading text-ruvo-text">{statusHeading(form)}</h2>
                  <p className="text-label text-ruvo-text-secondary">
                    Covers transcript storage, voice handling and the integrations your data flows into.
                  </p>
                </div>
              </Card>
              <Card>
                <p className="ruvo-eyebrow">Audit log</p>
                <p className="mt-2 text-body text-ruvo-text">
                  Ruvo keeps an append-only audit log of every response decision and compliance event. Ask us for an
                  export.
                </p>
              </Card>
            </div>
            <SectionCard title="What your practice requires">
              <ChecklistRow
                title="BAA requested"
                hint="Ask us to put a Business Associate Agreement in place. Ticking this does not create one -- we confirm in writing once it is executed."
              >
                <FlagBox label="BAA requested" checked={form.baa_signed} onChange={setFlag('baa_signed')} />
              </ChecklistRow>
              <ChecklistRow
                title="Transcript encryption required"
                hint="Recorded as a requirement for your workspace. Storage encryption is configured by Ruvo, not by this switch."
              >
                <FlagBox
                  label="Transcript encryption required"
                  checked={form.encrypt_transcripts}
                  onChange={setFlag('encrypt_transcripts')}
                />
              </ChecklistRow>
              <ChecklistRow
                title="PHI handling required"
                hint="Ask us to strip protected health information from summaries. Recorded for review -- PHI stripping is not active until our compliance team confirms it."
              >
                <FlagBox label="PHI handling required" checked={form.hipaa_mode} onChange={setFlag('hipaa_mode')} />
              </ChecklistRow>
              <ChecklistRow
                title="Retention (years)"
                hint="How long you need transcripts kept. Recorded with the rest of your requirements."
              >
                <input
                  type="number"
                  min={1}
                  max={10}
                  name="retention_years"
                  aria-label="Retention years"
                  value={retention}
                  onChange={(event) => setRetention(event.target.value)}
                  onBlur={() => setRetention(String(retentionYears(retention)))}
                  className="ruvo-field min-h-11 w-24 px-3"
                />
              </ChecklistRow>
              <Button className="mt-4 self-start" disabled={saving} onClick={() => void save()}>
                {saving ? 'Saving…' : 'Save compliance'}
              </Button>
            </SectionCard>
          </>
        )}
      </div>
    </AddonSettingsPageShell>
  );
}
