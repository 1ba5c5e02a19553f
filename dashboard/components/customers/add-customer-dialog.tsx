'use client';

import { useState } from 'react';
import useSWR from 'swr';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { Modal } from '@/components/ui/modal';
import { useToast } from '@/components/ui/toast';
import { api, ApiError } from '@/lib/api';
import {
  ADD_FAILED_MESSAGE,
  NEW_CUSTOMER_SEGMENTS,
  newCustomerBody,
  REQUIRED_MESSAGE,
  type NewCustomerDraft,
} from '@/lib/customers/book';
import { LOCATIONS_PATH } from '@/lib/customers/paths';
import type { ShopLocation } from '@/lib/customers/types';
import { fetchKey } from '@/lib/fetch-key';

const EMPTY: NewCustomerDraft = { name: '', phone: '', email: '', segment: 'new_lead', locationId: '' };

function shopLocations(reply: unknown): ShopLocation[] {
  const list = reply && typeof reply === 'object' ? (reply as { locations?: unknown }).locations : undefined;
  if (!Array.isArray(list)) return [];
  return list.filter(
    (entry): entry is ShopLocation =>
      !!entry && typeof entry.id === 'string' && entry.id !== '' && typeof entry.name === 'string',
  );
}

/** Adding someone to the book by hand. The fields keep their values while the screen stays open. */
export function AddCustomerDialog({
  open,
  onClose,
  onAdded,
}: {
  open: boolean;
  onClose: () => void;
  onAdded: () => void;
}) {
  const toast = useToast();
  const locations = useSWR(LOCATIONS_PATH, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const [draft, setDraft] = useState<NewCustomerDraft>(EMPTY);
  const [saving, setSaving] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  const set = (patch: Partial<NewCustomerDraft>) => setDraft((current) => ({ ...current, ...patch }));

  async function submit() {
    if (saving) return;
    const body = newCustomerBody(draft);
    if (!body) {
      setFailure(REQUIRED_MESSAGE);
      return;
    }
    setSaving(true);
    setFailure(null);
    try {
      await api.createCustomer(body);
      toast({ kind: 'success', title: 'Customer added', description: `${body.name} is now in your book.` });
      setDraft(EMPTY);
      onAdded();
      onClose();
    } catch (error) {
      setFailure(error instanceof ApiError && error.message.trim() !== '' ? error.message : ADD_FAILED_MESSAGE);
    } finally {
      setSaving(false);
    }
  }

  return (
    <Modal open={open} onClose={onClose} title="Add a customer" dismissable={!saving}>
      <form
        className="flex flex-col gap-4"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
      >
        <SettingsField label="Name">
          <SettingsInput required value={draft.name} onChange={(event) => set({ name: event.target.value })} />
        </SettingsField>
        <SettingsField label="Phone">
          <SettingsInput
            required
            type="tel"
            inputMode="tel"
            placeholder="(555) 123-4567"
            value={draft.phone}
            onChange={(event) => set({ phone: event.target.value })}
          />
        </SettingsField>
        <SettingsField label="Email (optional)">
          <SettingsInput type="email" value={draft.email} onChange={(event) => set({ email: event.target.value })} />
        </SettingsField>
        <SettingsField label="Segment">
          <SettingsSelect
            value={draft.segment}
            onChange={(event) => set({ segment: event.target.value as NewCustomerDraft['segment'] })}
          >
            {NEW_CUSTOMER_SEGMENTS.map((segment) => (
              <option key={segment.id} value={segment.id}>
                {segment.label}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        <SettingsField label="Location">
          <SettingsSelect value={draft.locationId} onChange={(event) => set({ locationId: event.target.value })}>
            <option value="">Default shop</option>
            {shopLocations(locations.data).map((location) => (
              <option key={location.id} value={location.id}>
                {location.name}
              </option>
            ))}
          </SettingsSelect>
        </SettingsField>
        {failure ? (
          <p role="alert" className="text-body text-ruvo-crit">
            {failure}
          </p>
        ) : null}
        <div className="flex justify-end gap-2">
          <Button kind="ghost" onClick={onClose} disabled={saving}>
            Cancel
          </Button>
          <Button type="submit" disabled={saving}>
            {saving ? 'Saving…' : 'Add customer'}
          </Button>
        </div>
      </form>
    </Modal>
  );
}
