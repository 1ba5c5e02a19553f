'use client';

import { useId, useRef, useState, type ReactNode } from 'react';
import useSWR from 'swr';
import { AddressAutocomplete } from '@/components/forms/address-autocomplete';
import { TimeSelect } from '@/components/forms/time-select';
import { AssigneePicker } from '@/components/list-tools/assignee-picker';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import {
  ADD_FAILED_TEXT,
  addBody,
  addFormError,
  bookedText,
  emptyAddForm,
  type AddForm,
} from '@/lib/appointments/add-form';
import { LOCATIONS_PATH } from '@/lib/appointments/paths';
import { saveMapCenter } from '@/lib/auth/map-center';
import type { LocationList } from '@/lib/appointments/types';
import { fetchKey } from '@/lib/fetch-key';
import { failureText } from './error-text';
import { useRevalidateAppointments } from './use-appointment-reads';

function Field({ label, htmlFor, children }: { label: string; htmlFor: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={htmlFor} className="text-label text-ruvo-text-secondary">
        {label}
      </label>
      {children}
    </div>
  );
}

/** The dialog's fields; loaded with the address search and the time picker only once the dialog opens. */
export default function AddAppointmentForm({ onClose }: { onClose(): void }) {
  const toast = useToast();
  const revalidate = useRevalidateAppointments();
  const id = useId();
  const [form, setForm] = useState<AddForm>(() => emptyAddForm(Date.now()));
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const sending = useRef(false);
  const locations = useSWR<LocationList>(LOCATIONS_PATH, fetchKey, { revalidateOnFocus: false });
  const places = Array.isArray(locations.data?.locations) ? locations.data.locations : [];

  const set = <K extends keyof AddForm>(key: K, value: AddForm[K]) => setForm((state) => ({ ...state, [key]: value }));

  async function submit() {
    if (sending.current) return;
    const refused = addFormError(form);
    setError(refused);
    if (refused) return;
    sending.current = true;
    setSaving(true);
    try {
      await api.createAppointment(addBody(form));
      toast({ kind: 'success', title: 'Appointment booked', description: bookedText(form) });
      revalidate();
      onClose();
    } catch (failure) {
      setError(failureText(failure, ADD_FAILED_TEXT));
    } finally {
      sending.current = false;
      setSaving(false);
    }
  }

  return (
    <form
      noValidate
      className="flex flex-col gap-3"
      onSubmit={(event) => {
        event.preventDefault();
        void submit();
      }}
    >
      <Field label="Customer" htmlFor={`${id}-customer`}>
        <input
          id={`${id}-customer`}
          data-autofocus=""
          autoFocus
          required
          value={form.customer}
          onChange={(event) => set('customer', event.target.value)}
          className="ruvo-field min-h-11 px-3"
        />
      </Field>
      <div className="grid gap-3 md:grid-cols-2">
        <Field label="Phone (optional)" htmlFor={`${id}-phone`}>
          <input
            id={`${id}-phone`}
            type="tel"
            value={form.phone}
            onChange={(event) => set('phone', event.target.value)}
            className="ruvo-field min-h-11 px-3"
          />
        </Field>
        <Field label="Email (optional confirmation)" htmlFor={`${id}-email`}>
          <input
            id={`${id}-email`}
            type="email"
            value={form.email}
            onChange={(event) => set('email', event.target.value)}
            className="ruvo-field min-h-11 px-3"
          />
        </Field>
      </div>
      <Field label="Service" htmlFor={`${id}-service`}>
        <input
          id={`${id}-service`}
          required
          placeholder="Drain cleaning"
          value={form.service}
          onChange={(event) => set('service', event.target.value)}
          className="ruvo-field min-h-11 px-3"
        />
      </Field>
      <Field label="Address (optional)" htmlFor={`${id}-address`}>
        <AddressAutocomplete
          id={`${id}-address`}
          value={form.address}
          // Typing over a chosen suggestion leaves its position behind.
          onChange={(address) => setForm((state) => ({ ...state, address, lat: null, lng: null }))}
          onSelect={(picked) => {
            setForm((state) => ({ ...state, address: picked.label, lat: picked.lat, lng: picked.lng }));
            saveMapCenter(picked.lat, picked.lng, picked.label);
          }}
        />
      </Field>
      <div className="grid gap-3 md:grid-cols-2">
        <Field label="Date" htmlFor={`${id}-date`}>
          <input
            id={`${id}-date`}
            type="date"
            required
            value={form.date}
            onChange={(event) => set('date', event.target.value)}
            className="ruvo-field min-h-11 px-3"
          />
        </Field>
        <div className="flex flex-col gap-1" role="group" aria-label="Appointment time">
          <span className="text-label text-ruvo-text-secondary">Time</span>
          <TimeSelect label="Appointment time" value={form.time} onChange={(time) => set('time', time)} />
        </div>
      </div>
      <div className="grid gap-3 md:grid-cols-2">
        <div className="flex flex-col gap-1">
          <span className="text-label text-ruvo-text-secondary">Assigned to</span>
          <AssigneePicker value={form.assignedTo} onChange={(userId) => set('assignedTo', userId)} />
        </div>
        <Field label="Location" htmlFor={`${id}-location`}>
          <select
            id={`${id}-location`}
            value={form.locationId}
            onChange={(event) => set('locationId', event.target.value)}
            className="ruvo-field min-h-11 px-3"
          >
            <option value="">Default shop</option>
            {places.map((place) => (
              <option key={place.id} value={place.id}>
                {place.name || place.id}
              </option>
            ))}
          </select>
        </Field>
      </div>
      <Field label="Estimated value ($, optional)" htmlFor={`${id}-value`}>
        <input
          id={`${id}-value`}
          type="number"
          min={0}
          step={0.01}
          placeholder="425"
          value={form.value}
          onChange={(event) => set('value', event.target.value)}
          className="ruvo-field min-h-11 px-3"
        />
      </Field>
      {error ? (
        <p role="alert" className="text-body text-ruvo-crit">
          {error}
        </p>
      ) : null}
      <div className="flex justify-end gap-2">
        <Button kind="ghost" onClick={onClose}>
          Cancel
        </Button>
        <Button type="submit" disabled={saving}>
          {saving ? 'Saving…' : 'Add appointment'}
        </Button>
      </div>
    </form>
  );
}
