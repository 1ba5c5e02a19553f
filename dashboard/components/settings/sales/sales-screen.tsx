'use client';

import { useEffect, useState, type FormEvent } from 'react';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { SettingsPageShell } from '@/components/settings/settings-page-shell';
import { SettingsSaveButton } from '@/components/settings/settings-save-button';
import { SettingsToggleRow } from '@/components/settings/toggle-switch';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { useSettingsSave } from '@/components/settings/use-settings-save';
import { Skeleton } from '@/components/ui/skeleton';
import { routePath } from '@/lib/routes';
import {
  financingLine,
  readSalesForm,
  readSalesStyle,
  SALES_STYLES,
  salesBody,
  salesSavedToast,
  type OfferRow,
  type SalesForm,
} from '@/lib/settings/sales';

const TITLE = 'Sales psychology';
const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** The sales playbook: on or off, its style, up to three packages, and what Ruvo may say about financing. */
export function SalesScreen() {
  const { data } = useDashboardSettings();
  const { save, saving } = useSettingsSave();
  const [form, setForm] = useState<SalesForm | null>(null);

  useEffect(() => {
    if (data && form === null) setForm(readSalesForm(data.settings));
  }, [data, form]);

  if (!data || form === null) {
    return (
      <SettingsPageShell title={TITLE}>
        <Skeleton className="h-48" />
      </SettingsPageShell>
    );
  }

  const setRow = (index: number, change: Partial<OfferRow>) =>
    setForm({ ...form, rows: form.rows.map((row, at) => (at === index ? { ...row, ...change } : row)) });

  const submit = (event: FormEvent) => {
    event.preventDefault();
    void save(salesBody(form), { success: salesSavedToast(form.enabled) });
  };

  return (
    <SettingsPageShell
      eyebrow="Workspace"
      title={TITLE}
      subtitle="Discover the need, handle objections honestly, and book politely. Off until you turn it on."
      nextHref={routePath('reports')}
      nextLabel="See conversion by objection"
    >
      <form data-screen="settings-sales" className="ruvo-glass flex flex-col gap-5 p-4 md:p-5" onSubmit={submit}>
        <SettingsToggleRow
          label="Use the sales playbook"
          hint="Off by default. Ruvo still will not invent prices, fake deadlines, or push after a clear no."
          checked={form.enabled}
          onChange={(enabled) => setForm({ ...form, enabled })}
        />
        <SettingsField
          label="Style"
          hint="Gentle asks. Balanced holds a real time. Assertive names the cost of waiting, then stops on a clear no."
        >
          <SettingsSelect
            value={form.style}
            onChange={(event) => setForm({ ...form, style: readSalesStyle(event.target.value) })}
          >
            {SALES_STYLES.map((style) => (
              <option key={style.value} value={style.value}>
                {style.label}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <fieldset className="flex flex-col gap-3">
          <legend className="text-body font-semibold text-ruvo-text">Good / better / best</legend>
          <p className="text-label text-ruvo-text-secondary">
            Ruvo only speaks packages you type here. Leave a row blank to skip that tier. Never invents a discount.
          </p>
          {form.rows.map((row, index) => (
            <div key={row.tier} data-tier={row.tier} className="grid grid-cols-[5rem_1fr_8rem] items-center gap-3">
              <span className="text-body text-ruvo-text">{capitalised(row.tier)}</span>
              <SettingsInput
                aria-label={`${capitalised(row.tier)} package`}
                placeholder="What the customer gets"
                value={row.label}
                onChange={(event) => setRow(index, { label: event.target.value })}
              />
              <SettingsInput
                aria-label={`${capitalised(row.tier)} price`}
                inputMode="decimal"
                placeholder="$0.00"
                value={row.price}
                onChange={(event) => setRow(index, { price: event.target.value })}
              />
            </div>
          ))}
        </fieldset>
        <p className="text-label text-ruvo-text-secondary">{financingLine(data.settings)}</p>
        <div>
          <SettingsSaveButton saving={saving}>Save</SettingsSaveButton>
        </div>
      </form>
    </SettingsPageShell>
  );
}
