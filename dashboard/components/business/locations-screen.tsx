'use client';
// Locations: the shops and yards of a business with more than one, and a form to add one.
import { useRef, useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { SettingsField, SettingsInput } from '@/components/settings/settings-field';
import { SettingsPageShell } from '@/components/settings/settings-page-shell';
import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { Skeleton } from '@/components/ui/skeleton';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { LOCATIONS_KEY } from '@/lib/business/api';
import {
  EMPTY_LOCATION_FIELDS,
  locationBody,
  locationLine,
  readLocations,
  type LocationFields,
} from '@/lib/business/locations';
import { fetchKey } from '@/lib/fetch-key';
import { SAVING_LABEL, saveErrorToast } from '@/lib/settings/save';

export function LocationsScreen() {
  const push = useToast();
  const { data, error, isLoading, mutate } = useSWR(LOCATIONS_KEY, fetchKey, { revalidateOnFocus: false });
  const [fields, setFields] = useState<LocationFields>(EMPTY_LOCATION_FIELDS);
  const [saving, setSaving] = useState(false);
  const running = useRef(false);

  if (isLoading && data === undefined && !error) {
    return (
      <PageContainer>
        <div role="status" aria-label="Loading">
          <Skeleton className="h-64 rounded-(--radius-lg)" />
        </div>
      </PageContainer>
    );
  }

  const locations = readLocations(data);
  const set = (key: keyof LocationFields) => (event: { target: { value: string } }) =>
    setFields((current) => ({ ...current, [key]: event.target.value }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (running.current) return;
    running.current = true;
    setSaving(true);
    try {
      await api.addBusinessLocation(locationBody(fields));
      setFields(EMPTY_LOCATION_FIELDS);
      void mutate().catch(() => {});
      push({ kind: 'success', title: 'Location saved' });
    } catch (caught) {
      push(saveErrorToast(caught, { errorTitle: "Couldn't save the location", errorFallback: 'Try again.' }));
    } finally {
      running.current = false;
      setSaving(false);
    }
  };

  return (
    <SettingsPageShell
      title="Locations"
      subtitle="Shops and yards. Jobs can belong to one. Coordinates stay empty unless you enter them."
    >
      <div data-screen="locations" className="flex flex-col gap-6">
        <form onSubmit={(event) => void submit(event)} className="ruvo-glass grid gap-4 p-5 md:grid-cols-2">
          <SettingsField label="Name">
            <SettingsInput name="name" required value={fields.name} onChange={set('name')} />
          </SettingsField>
          <SettingsField label="Address">
            <SettingsInput name="address" value={fields.address} onChange={set('address')} />
          </SettingsField>
          <SettingsField label="Latitude (optional)">
            <SettingsInput
              name="lat"
              inputMode="decimal"
              placeholder="39.7392"
              value={fields.lat}
              onChange={set('lat')}
            />
          </SettingsField>
          <SettingsField label="Longitude (optional)">
            <SettingsInput
              name="lng"
              inputMode="decimal"
              placeholder="-104.9903"
              value={fields.lng}
              onChange={set('lng')}
            />
          </SettingsField>
          <div className="md:col-span-2">
            <Button type="submit" disabled={saving}>
              {saving ? SAVING_LABEL : 'Add location'}
            </Button>
          </div>
        </form>
        {locations.length === 0 ? (
          <EmptyStateCard
            title="No locations yet"
            description="Add a shop or yard so Ruvo can tell customers which location is closest. Skip this if you only have one."
          />
        ) : (
          <ul aria-label="Locations" className="ruvo-glass flex flex-col divide-y divide-ruvo-rule">
            {locations.map((location) => (
              <li key={location.id} data-location={location.id} className="px-5 py-3 text-body text-ruvo-text">
                {locationLine(location)}
              </li>
            ))}
          </ul>
        )}
      </div>
    </SettingsPageShell>
  );
}
