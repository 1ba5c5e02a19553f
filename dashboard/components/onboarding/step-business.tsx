'use client';

import { useState } from 'react';
import { AddressAutocomplete } from '@/components/forms/address-autocomplete';
import { IndustryPicker } from '@/components/business/industry-picker';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import { saveMapCenter } from '@/lib/auth/map-center';
import { PHONE_HINT } from '@/lib/forms/forwarding';
import { INDUSTRY_DESCRIPTION_MAX, pickedCity } from '@/lib/onboarding/draft';
import {
  mergeWebsite,
  normaliseWebsiteUrl,
  WEBSITE_READ_FAILED,
  WEBSITE_READ_FALLBACK,
  websiteMessage,
  type WebsitePreview,
} from '@/lib/onboarding/website';
import type { StepProps } from './step-props';
import { StepHeading } from './wizard-frame';

export function StepBusiness({ draft, update }: StepProps) {
  const push = useToast();
  const [reading, setReading] = useState(false);
  const [message, setMessage] = useState<string | null>(null);

  const readWebsite = async () => {
    if (reading || draft.websiteUrl.trim() === '') return;
    setReading(true);
    try {
      const preview = await api.previewWebsite<WebsitePreview>(normaliseWebsiteUrl(draft.websiteUrl));
      update((current) => mergeWebsite(current, preview ?? {}));
      setMessage(websiteMessage(preview ?? {}));
    } catch (error) {
      push({
        kind: 'error',
        title: WEBSITE_READ_FAILED,
        description: error instanceof ApiError && error.message ? error.message : WEBSITE_READ_FALLBACK,
      });
    } finally {
      setReading(false);
    }
  };

  return (
    <div className="flex flex-col gap-5">
      <StepHeading
        title="Let's set up your business."
        kicker="We'll carry over what you already told us at signup. Add your site if you have one."
      />
      <SettingsField label="Business name">
        <SettingsInput
          placeholder="Your business name"
          autoComplete="organization"
          value={draft.businessName}
          onChange={(event) => update({ businessName: event.target.value })}
        />
      </SettingsField>
      <SettingsField label="Your name">
        <SettingsInput
          placeholder="Jordan Rivera"
          autoComplete="name"
          value={draft.contactName}
          onChange={(event) => update({ contactName: event.target.value })}
        />
      </SettingsField>
      <SettingsField
        label="Published business phone"
        hint={
          <>
            Optional. We&apos;ll use this to suggest a local Ruvo number. Skip and add it later in Settings if you
            prefer. {PHONE_HINT}
          </>
        }
      >
        <SettingsInput
          type="tel"
          inputMode="tel"
          placeholder="(555) 123-4567"
          value={draft.businessPhone}
          onChange={(event) => update({ businessPhone: event.target.value })}
        />
      </SettingsField>
      <div className="flex flex-col gap-1.5">
        <SettingsField label="Website">
          <SettingsInput
            type="url"
            inputMode="url"
            placeholder="yourshop.com"
            value={draft.websiteUrl}
            onChange={(event) => update({ websiteUrl: event.target.value })}
          />
        </SettingsField>
        <div>
          <Button kind="ghost" disabled={reading || draft.websiteUrl.trim() === ''} onClick={() => void readWebsite()}>
            {reading ? 'Reading…' : 'Read my website'}
          </Button>
        </div>
        <p className="text-label text-ruvo-text-muted">
          Ruvo fetches your homepage and a few same-domain pages (services, hours, FAQ). Drafts stay editable. Prices
          stay blank unless the page states them.
        </p>
        {message ? (
          <p role="status" data-website-message="" className="text-label text-ruvo-ok">
            {message}
          </p>
        ) : null}
      </div>
      <SettingsField label="City">
        <AddressAutocomplete
          placeholder="Lakewood, CO"
          value={draft.city}
          onChange={(city) => update({ city, cityLat: null, cityLng: null, cityState: null })}
          onSelect={(suggestion) => {
            update(pickedCity(suggestion));
            saveMapCenter(suggestion.lat, suggestion.lng, suggestion.label);
          }}
        />
      </SettingsField>
      <div className="flex flex-col gap-1.5">
        <span className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">Industry</span>
        <IndustryPicker
          variant="list"
          value={draft.profession}
          onChange={(profession) => update({ profession })}
          description={draft.industryDescription}
          onDescriptionChange={(text) => update({ industryDescription: text.slice(0, INDUSTRY_DESCRIPTION_MAX) })}
        />
        <p className="text-label text-ruvo-text-muted">
          Ruvo answers with this industry’s vocabulary and pulls the matching knowledge base.
          {draft.profession.trim() === '' ? ' Pick an industry to continue.' : ''}
        </p>
      </div>
    </div>
  );
}
