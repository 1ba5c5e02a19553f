'use client';
// The business profile: name, number, industry, service area, time zone, hours, services, quoting and review link.
import { useEffect, useState, type FormEvent } from 'react';
import { AddressAutocomplete } from '@/components/forms/address-autocomplete';
import { HoursEditor } from '@/components/forms/hours-editor';
import { ServicesEditor } from '@/components/forms/services-editor';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { SettingsPageShell } from '@/components/settings/settings-page-shell';
import { SettingsToggleRow } from '@/components/settings/toggle-switch';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { useSettingsSave } from '@/components/settings/use-settings-save';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { Skeleton } from '@/components/ui/skeleton';
import { saveMapCenter } from '@/lib/auth/map-center';
import {
  formToBody,
  pickedCityText,
  planLabel,
  profileSignature,
  recordToForm,
  type BusinessProfileForm,
} from '@/lib/business/profile-form';
import type { AddressSuggestion } from '@/lib/forms/geocode';
import {
  countPricedServices,
  lastTrainLine,
  priceLearningToast,
  readEntriesAdded,
} from '@/lib/settings/price-learning';
import { SAVING_LABEL } from '@/lib/settings/save';
import type { PriceLearningResult } from '@/lib/settings/types';
import { IndustryPicker } from './industry-picker';

const PHONE_HINT =
  'Type it the way you say it, like (555) 123-4567. US numbers do not need a +1. This is the number customers already call — not the Ruvo number.';

const TIMEZONE_ID = 'business-timezone';

function ProfileSkeleton() {
  return (
    <div role="status" aria-label="Loading" className="flex flex-col gap-4">
      <Skeleton className="h-96 rounded-(--radius-lg)" />
    </div>
  );
}

export function BusinessScreen() {
  const { data: record } = useDashboardSettings();
  const { save, saving } = useSettingsSave();
  const [form, setForm] = useState<BusinessProfileForm | null>(null);
  const [industryPicked, setIndustryPicked] = useState(false);
  const [timezoneOpen, setTimezoneOpen] = useState(false);
  const [timezoneBlocked, setTimezoneBlocked] = useState(0);
  const [learned, setLearned] = useState<PriceLearningResult | null>(null);

  // Copy the record only when a key the form owns changes: other parts of a reread must not wipe what is typed.
  const signature = record ? profileSignature(record) : null;
  useEffect(() => {
    if (signature === null || !record) return;
    setForm(recordToForm(record));
    setIndustryPicked(false);
    // The signature stands for the part of the record the form reads.
  }, [signature]);

  useEffect(() => {
    if (timezoneBlocked === 0) return;
    const input = document.getElementById(TIMEZONE_ID);
    if (input instanceof HTMLInputElement) {
      input.focus();
      input.reportValidity();
    }
  }, [timezoneBlocked]);

  const change = (patch: Partial<BusinessProfileForm>) =>
    setForm((current) => (current ? { ...current, ...patch } : current));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!form || saving) return;
    // A blank zone is refused here too: the browser checks the field only while its section is open.
    if (form.timezone.trim() === '') {
      setTimezoneOpen(true);
      setTimezoneBlocked((count) => count + 1);
      return;
    }
    const body = formToBody(form, { industryPicked });
    const pricedServiceCount = countPricedServices(body.services);
    let result: PriceLearningResult | null = null;
    const outcome = await save(body, {
      success: (reply) => {
        result = { entriesAdded: readEntriesAdded(reply), pricedServiceCount };
        return priceLearningToast(result);
      },
    });
    if (outcome.status === 'saved' && result) setLearned(result);
  };

  const pick = (suggestion: AddressSuggestion) => {
    change({
      city: pickedCityText(suggestion.label),
      service_area_lat: suggestion.lat,
      service_area_lng: suggestion.lng,
    });
    saveMapCenter(suggestion.lat, suggestion.lng, suggestion.label);
  };

  const emptyLearning = learned && learned.entriesAdded === 0 ? priceLearningToast(learned) : null;
  const trainLine = learned ? lastTrainLine(learned.entriesAdded) : undefined;

  return (
    <SettingsPageShell
      eyebrow="Workspace"
      title="Business profile"
      subtitle="The basics Ruvo uses when introducing your business."
    >
      {!form ? (
        <ProfileSkeleton />
      ) : (
        <div data-screen="business" className="flex flex-col gap-6">
          {emptyLearning ? (
            <EmptyStateCard title={emptyLearning.title} description={emptyLearning.description} />
          ) : null}
          <form onSubmit={(event) => void submit(event)} className="ruvo-glass flex flex-col gap-5 p-5">
            <SettingsField label="Business name" hint="Used in voicemails, replies, and confirmations.">
              <SettingsInput
                name="business_name"
                placeholder="Your business name"
                maxLength={120}
                required
                value={form.business_name}
                onChange={(event) => change({ business_name: event.target.value })}
              />
            </SettingsField>
            <SettingsField label="Your business number" hint={PHONE_HINT}>
              <SettingsInput
                name="business_phone"
                type="tel"
                inputMode="tel"
                autoComplete="tel"
                placeholder="(555) 123-4567"
                value={form.business_phone}
                onChange={(event) => change({ business_phone: event.target.value })}
              />
            </SettingsField>
            <div className="flex flex-col gap-1.5">
              <label
                htmlFor="business-industry"
                className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary"
              >
                Industry
              </label>
              <IndustryPicker
                id="business-industry"
                variant="select"
                value={form.primary_profession}
                onChange={(slug) => {
                  setIndustryPicked(true);
                  change({ primary_profession: slug });
                }}
                description={form.industry_description}
                onDescriptionChange={(description) => change({ industry_description: description })}
              />
              <span className="text-label text-ruvo-text-muted">
                Ruvo answers with this industry&apos;s vocabulary and pulls the matching knowledge base.
              </span>
            </div>
            <div className="flex flex-col gap-1.5">
              <label
                htmlFor="business-city"
                className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary"
              >
                Service location
              </label>
              <AddressAutocomplete
                id="business-city"
                placeholder="Austin, TX"
                value={form.city}
                onChange={(city) => change({ city, service_area_lat: null, service_area_lng: null })}
                onSelect={pick}
              />
              <span className="text-label text-ruvo-text-muted">
                Pick a suggestion so Ruvo knows your service area and centers the appointments map on it.
              </span>
            </div>
            <Disclosure summary="Timezone" open={timezoneOpen} onOpenChange={setTimezoneOpen}>
              <SettingsField label="Timezone" hint="Used for hours of operation and appointment scheduling.">
                <SettingsInput
                  id={TIMEZONE_ID}
                  name="timezone"
                  placeholder="America/Denver"
                  required
                  value={form.timezone}
                  onChange={(event) => change({ timezone: event.target.value })}
                />
              </SettingsField>
            </Disclosure>
            <section aria-label="Opening hours" className="flex flex-col gap-1.5">
              <h2 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">
                Opening hours
              </h2>
              <p className="text-label text-ruvo-text-muted">
                Ruvo books inside these hours and holds anything that arrives outside them, unless the service is marked
                an emergency.
              </p>
              <HoursEditor value={form.hours} onChange={(hours) => change({ hours })} />
            </section>
            <section aria-label="Services" className="flex flex-col gap-1.5">
              <h2 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Services</h2>
              <p className="text-label text-ruvo-text-muted">
                Used to qualify leads, set the length of a booking, and decide what Ruvo answers after hours. Tick Quote
                in conversation for any service Ruvo may give a preliminary estimate on — it will never invent a number.
              </p>
              <ServicesEditor value={form.services} onChange={(services) => change({ services })} />
            </section>
            <SettingsToggleRow
              label="Give preliminary quotes in conversation"
              hint="Off by default. Voice, chat, and SMS may speak owner-set prices only. SMS still needs Settings → Texting."
              checked={form.conversational_quotes_enabled}
              onChange={(on) => change({ conversational_quotes_enabled: on })}
            />
            {form.conversational_quotes_enabled ? (
              <SettingsField
                label="Quote disclaimer"
                hint="Ruvo always labels the figure as an estimate. Leave blank for the default on-site disclaimer."
              >
                <SettingsInput
                  name="quote_disclaimer"
                  maxLength={500}
                  placeholder="This is a preliminary estimate, not a final invoice."
                  value={form.quote_disclaimer}
                  onChange={(event) => change({ quote_disclaimer: event.target.value })}
                />
              </SettingsField>
            ) : null}
            <Disclosure summary="Review link and plan">
              <div className="flex flex-col gap-4">
                <SettingsField
                  label="Google review link"
                  hint="Ruvo includes this when it asks a happy customer for a review. Connecting Google Business Profile fills it in for you; paste it here if you would rather not connect."
                >
                  <SettingsInput
                    name="google_review_url"
                    type="url"
                    maxLength={500}
                    placeholder="https://g.page/r/XXXXXXXXXXXX/review"
                    value={form.google_review_url}
                    onChange={(event) => change({ google_review_url: event.target.value })}
                  />
                </SettingsField>
                <SettingsField label="Plan">
                  <SettingsInput name="plan" readOnly value={planLabel(record?.client?.plan_tier)} />
                </SettingsField>
              </div>
            </Disclosure>
            <div className="flex flex-wrap items-center justify-between gap-3">
              <p className="text-label text-ruvo-text-muted">Changes apply immediately to anything Ruvo says next.</p>
              <Button type="submit" disabled={saving}>
                {saving ? SAVING_LABEL : 'Save changes'}
              </Button>
            </div>
          </form>
          {trainLine ? (
            <p data-train-line className="text-label text-ruvo-text-muted">
              {trainLine}
            </p>
          ) : null}
        </div>
      )}
    </SettingsPageShell>
  );
}
