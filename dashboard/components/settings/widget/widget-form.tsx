'use client';

import { useEffect, useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { cn } from '@/lib/cn';
import { saveErrorToast, SAVING_LABEL } from '@/lib/settings/save';
import {
  isWidgetColor,
  MAX_DELAY_SECONDS,
  widgetBody,
  widgetForm,
  type GreetingRow,
  type WidgetForm,
  type WidgetPosition,
} from '@/lib/settings/widget';
import { SettingsField, SettingsInput } from '../settings-field';
import { SettingsToggleRow } from '../toggle-switch';
import { useBusyAction } from '../use-busy-action';
import { ColorField } from './color-field';
import { WidgetPreview } from './widget-preview';

const INVALID_COLORS = 'Brand colors must look like #6366F1.';
const POSITIONS: readonly [WidgetPosition, string][] = [
  ['bottom-right', 'Bottom right'],
  ['bottom-left', 'Bottom left'],
];

function Fieldset({ legend, children }: { legend: string; children: React.ReactNode }) {
  return (
    <fieldset className="ruvo-ledger flex flex-col gap-4 p-4">
      <legend className="ruvo-eyebrow px-1">{legend}</legend>
      {children}
    </fieldset>
  );
}

/** The widget's record as a form beside its preview; each record that arrives fills the form anew. */
export function WidgetSettingsForm({ record, onSaved }: { record: unknown; onSaved: () => Promise<unknown> }) {
  const push = useToast();
  const [form, setForm] = useState<WidgetForm>(() => widgetForm(record));
  const { busy, run } = useBusyAction();
  useEffect(() => setForm(widgetForm(record)), [record]);

  const set = <K extends keyof WidgetForm>(key: K, value: WidgetForm[K]) =>
    setForm((current) => ({ ...current, [key]: value }));
  const setRow = (index: number, change: Partial<GreetingRow>) =>
    set(
      'page_greetings',
      form.page_greetings.map((row, at) => (at === index ? { ...row, ...change } : row)),
    );
  const colorsValid = isWidgetColor(form.brand_color) && isWidgetColor(form.brand_color_text);

  const save = (event: FormEvent) => {
    event.preventDefault();
    if (!colorsValid) {
      push({ kind: 'error', title: 'Invalid color', description: 'Brand colors must be 6-digit hex (e.g. #6366F1).' });
      return;
    }
    void run('save', async () => {
      try {
        await api.saveWidgetConfig(widgetBody(form));
      } catch (error) {
        push(saveErrorToast(error, { errorFallback: "Couldn't save your widget config." }));
        return;
      }
      push({
        kind: 'success',
        title: 'Widget updated',
        description: 'Your visitors will see the new design within seconds.',
      });
      await onSaved();
    });
  };

  return (
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_18rem]">
      <form data-widget-form="" className="flex flex-col gap-4" onSubmit={save}>
        <Fieldset legend="Identity">
          <SettingsField
            label="Business name"
            hint="Displayed in the widget header. Defaults to the name in your business profile."
          >
            <SettingsInput
              maxLength={200}
              placeholder="Your business name"
              value={form.business_name}
              onChange={(event) => set('business_name', event.target.value)}
            />
          </SettingsField>
          <SettingsField label="Logo URL" hint="Optional. Square logo, served over HTTPS.">
            <SettingsInput
              type="url"
              maxLength={500}
              placeholder="https://yourbusiness.com/logo.png"
              value={form.logo_url}
              onChange={(event) => set('logo_url', event.target.value)}
            />
          </SettingsField>
          <div className="grid gap-4 md:grid-cols-2">
            <ColorField
              label="Brand color"
              hint="Used for the launcher button and header."
              value={form.brand_color}
              onChange={(value) => set('brand_color', value)}
            />
            <ColorField
              label="Text on brand"
              hint="Color of text drawn on top of your brand color."
              value={form.brand_color_text}
              onChange={(value) => set('brand_color_text', value)}
            />
          </div>
          <div className="flex flex-col gap-1.5">
            <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Position</span>
            <div className="flex gap-2" role="group" aria-label="Position">
              {POSITIONS.map(([value, label]) => (
                <Button
                  key={value}
                  kind={form.position === value ? 'primary' : 'ghost'}
                  aria-pressed={form.position === value}
                  onClick={() => set('position', value)}
                >
                  {label}
                </Button>
              ))}
            </div>
            <span className="text-label text-ruvo-text-muted">Which corner the launcher button sits in.</span>
          </div>
        </Fieldset>
        <Fieldset legend="Messaging">
          <SettingsField label="Greeting" hint="The first message in the widget when a visitor opens it.">
            <SettingsInput
              maxLength={500}
              placeholder="Hi! How can we help you today?"
              value={form.greeting}
              onChange={(event) => set('greeting', event.target.value)}
            />
          </SettingsField>
          <SettingsField
            label="Proactive nudge"
            hint="Shown as a chat bubble after the delay below to invite the visitor in."
          >
            <SettingsInput
              maxLength={500}
              placeholder="Anything we can help with?"
              value={form.proactive_message}
              onChange={(event) => set('proactive_message', event.target.value)}
            />
          </SettingsField>
          <SettingsField label="Proactive delay (seconds)" hint="0 disables the proactive nudge entirely.">
            <SettingsInput
              type="number"
              min={0}
              max={MAX_DELAY_SECONDS}
              step={1}
              value={form.proactive_delay_seconds}
              onChange={(event) => set('proactive_delay_seconds', event.target.value)}
            />
          </SettingsField>
          <SettingsField
            label="Offline message"
            hint="Shown when no operator is connected (e.g. outside business hours)."
          >
            <SettingsInput
              maxLength={500}
              placeholder="We're away — leave a message and we'll get back to you."
              value={form.offline_message}
              onChange={(event) => set('offline_message', event.target.value)}
            />
          </SettingsField>
        </Fieldset>
        <Fieldset legend="Behaviour">
          <SettingsToggleRow
            label="Collect phone number"
            hint="Ask the visitor for a phone before connecting — helpful for SMS follow-up."
            checked={form.collect_phone}
            onChange={(value) => set('collect_phone', value)}
          />
        </Fieldset>
        <Fieldset legend="Page-specific greetings">
          <p className="text-body text-ruvo-text-secondary">
            Customise the greeting on URLs matching a prefix. The longest matching prefix wins, falling back to the
            default greeting above.
          </p>
          {form.page_greetings.map((row, index) => (
            <div key={index} data-greeting-row="" className="grid gap-2 md:grid-cols-[10rem_minmax(0,1fr)_auto]">
              <SettingsInput
                aria-label={`Page greeting ${index + 1} prefix`}
                placeholder="/pricing"
                value={row.prefix}
                onChange={(event) => setRow(index, { prefix: event.target.value })}
              />
              <SettingsInput
                aria-label={`Page greeting ${index + 1} text`}
                placeholder="Questions about pricing? I can help."
                value={row.text}
                onChange={(event) => setRow(index, { text: event.target.value })}
              />
              <Button
                kind="ghost"
                onClick={() =>
                  set(
                    'page_greetings',
                    form.page_greetings.filter((_, at) => at !== index),
                  )
                }
              >
                Remove
              </Button>
            </div>
          ))}
          <div>
            <Button
              kind="ghost"
              onClick={() => set('page_greetings', [...form.page_greetings, { prefix: '', text: '' }])}
            >
              Add page greeting
            </Button>
          </div>
        </Fieldset>
        <div className="flex flex-wrap items-center justify-between gap-3">
          <p className="text-label text-ruvo-text-secondary">
            Changes apply within seconds — you do not need to republish your site.
          </p>
          <span title={colorsValid ? undefined : INVALID_COLORS}>
            <Button
              type="submit"
              disabled={busy !== null || !colorsValid}
              className={cn(!colorsValid && 'pointer-events-none')}
            >
              {busy ? SAVING_LABEL : 'Save widget'}
            </Button>
          </span>
        </div>
      </form>
      <WidgetPreview form={form} />
    </div>
  );
}
