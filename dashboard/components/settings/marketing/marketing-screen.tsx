'use client';

import { SectionCard } from '@/components/ui/card';
import { Skeleton } from '@/components/ui/skeleton';
import { routePath } from '@/lib/routes';
import {
  MARKETING_SAVE_TEXTS,
  MARKETING_SWITCHES,
  marketingSwitches,
  type MarketingSwitches,
} from '@/lib/settings/marketing';
import type { WorkspaceSettings } from '@/lib/settings/types';
import { SettingsPageShell } from '../settings-page-shell';
import { SettingsToggleRow } from '../toggle-switch';
import { useDashboardSettings } from '../use-dashboard-settings';
import { useRecordForm } from '../use-record-form';
import { useSettingsSave } from '../use-settings-save';

const SHELL = {
  eyebrow: 'Grow',
  title: 'Competitor & seasonal',
  subtitle: 'Both features ship off. Nothing emails a customer until you approve a seasonal campaign.',
  nextHref: routePath('insights'),
  nextLabel: 'Open Insights',
};

export function MarketingScreen() {
  const { data } = useDashboardSettings();
  // The switches show what the user flipped until the record is read again with other content.
  const { form, update } = useRecordForm<WorkspaceSettings, MarketingSwitches>(data?.settings, marketingSwitches);
  const { save } = useSettingsSave();

  if (!data) {
    return (
      <SettingsPageShell title={SHELL.title}>
        <Skeleton className="h-64 rounded-(--radius-lg)" />
      </SettingsPageShell>
    );
  }

  return (
    <SettingsPageShell {...SHELL}>
      <div data-screen="settings-marketing" className="flex flex-col gap-4">
        <SectionCard title="Background features">
          <div className="flex flex-col gap-4">
            {MARKETING_SWITCHES.map(({ key, label, hint }) => (
              <SettingsToggleRow
                key={key}
                label={label}
                hint={hint}
                checked={form[key]}
                onChange={(checked) => {
                  update(key, checked);
                  // A save already running ignores this one: the switch shows it, the record does not get it.
                  void save({ [key]: checked }, MARKETING_SAVE_TEXTS);
                }}
              />
            ))}
          </div>
        </SectionCard>
      </div>
    </SettingsPageShell>
  );
}
