'use client';

import { useId, type FormEvent } from 'react';
import useSWR, { useSWRConfig } from 'swr';
import { IndustryPicker } from '@/components/business/industry-picker';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { addonKey } from '@/lib/settings/addons';
import {
  NICHE_ADDON,
  nicheForm,
  nicheSaveBodies,
  nicheSavedToast,
  nicheSaveFailedToast,
  primaryHint,
  saveButtonLabel,
  secondaryOptions,
  websiteFailedToast,
  websiteTrainedToast,
} from '@/lib/settings/niche';
import { SAVING_LABEL } from '@/lib/settings/save';
import { SETTINGS_KEY } from '@/lib/settings/types';
import { SettingsSelect } from '../settings-field';
import { AddonSettingsPageShell } from '../settings-page-shell';
import { useBusyAction } from '../use-busy-action';
import { useRecordForm } from '../use-record-form';
import { GbpTrainingCard } from './gbp-training-card';
import { WebsiteTrainingCard } from './website-training-card';

const EXPANSION = [
  ['Profession knowledge base', 'Vocabulary, common jobs, typical pricing tiers, escalation triggers.'],
  ['Routing rules', 'Ruvo will ask “which trade?” up front and route the rest of the conversation accordingly.'],
  ['Review widget split', 'Each profession can render its own widget on its own landing page.'],
] as const;

export function NicheScreen() {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const key = addonKey(NICHE_ADDON);
  const read = useSWR(key, () => api.getAddonSettings(NICHE_ADDON), {
    revalidateOnFocus: false,
    shouldRetryOnError: false,
  });
  const { form, update } = useRecordForm(read.data, nicheForm);
  const saving = useBusyAction();
  const primaryId = useId();
  const refetch = () => void read.mutate();

  const save = (event: FormEvent) => {
    event.preventDefault();
    void saving.run('save', async () => {
      const bodies = nicheSaveBodies(form);
      try {
        await api.patchAddonSettings(NICHE_ADDON, bodies.payload);
        await api.patchSettings(bodies.settings);
      } catch (error) {
        push(nicheSaveFailedToast(error));
        return;
      }
      push(nicheSavedToast);
      refetch();
      void mutate(SETTINGS_KEY);
    });
  };

  const trainFromWebsite = async (url: string) => {
    try {
      const reply = await api.trainFromWebsite(url, form.primary || undefined);
      push(websiteTrainedToast(reply));
      refetch();
      return true;
    } catch (error) {
      push(websiteFailedToast(error));
      return false;
    }
  };

  const loading = read.data === undefined && read.error === undefined;
  return (
    <AddonSettingsPageShell
      eyebrow="Add-on · Knowledge pack"
      title="Train Ruvo on a second trade."
      kicker="Add a second service line to your workspace — Ruvo learns the vocabulary, the pricing logic, and the typical jobs."
    >
      {loading ? (
        <Skeleton className="h-96 rounded-(--radius-lg)" />
      ) : (
        <div data-screen="settings-niche" className="flex flex-col gap-4">
          <form className="flex flex-col gap-4" onSubmit={save}>
            <SectionCard title="Primary industry">
              <label htmlFor={primaryId} className="sr-only">
                Primary industry
              </label>
              <IndustryPicker
                id={primaryId}
                variant="select"
                value={form.primary}
                onChange={(slug) => update('primary', slug)}
              />
              <p className="mt-2 text-label text-ruvo-text-secondary">{primaryHint(form.trained)}</p>
            </SectionCard>
            <SectionCard title="Secondary profession">
              <SettingsSelect
                aria-label="Pick a secondary profession"
                value={form.secondary}
                onChange={(event) => update('secondary', event.target.value)}
              >
                <option value="">Pick one…</option>
                {secondaryOptions(form.primary).map((industry) => (
                  <option key={industry.slug} value={industry.slug}>
                    {industry.label}
                  </option>
                ))}
              </SettingsSelect>
              <p className="mt-2 text-label text-ruvo-text-secondary">
                Ruvo will pull in the knowledge base for your pick.
              </p>
            </SectionCard>
            <SectionCard title="What changes after expansion">
              <ul className="flex flex-col gap-3">
                {EXPANSION.map(([title, text]) => (
                  <li key={title} className="flex flex-col gap-0.5">
                    <span className="text-body text-ruvo-text">{title}</span>
                    <span className="text-label text-ruvo-text-secondary">{text}</span>
                  </li>
                ))}
              </ul>
            </SectionCard>
            <div>
              <Button type="submit" disabled={saving.busy !== null}>
                {saving.busy !== null ? SAVING_LABEL : saveButtonLabel(form)}
              </Button>
            </div>
          </form>
          <WebsiteTrainingCard onTrain={trainFromWebsite} />
          <GbpTrainingCard primary={form.primary} onTrained={refetch} />
        </div>
      )}
    </AddonSettingsPageShell>
  );
}
