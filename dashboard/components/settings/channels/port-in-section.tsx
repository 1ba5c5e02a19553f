'use client';

import { useRef, useState, type FormEvent } from 'react';
import useSWR from 'swr';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { api } from '@/lib/api';
import { fetchKey } from '@/lib/fetch-key';
import { PHONE_HINT } from '@/lib/forms/forwarding';
import { formatPhone } from '@/lib/phone';
import { PORT_IN_FIELDS, PORT_IN_KEY, portInRequests } from '@/lib/settings/channels';
import { SettingsField, SettingsInput } from '../settings-field';
import { useChannelAction } from './channel-action';

/** A request to port the published number, sent as multipart form data, and the requests made so far. */
export function PortInSection() {
  const act = useChannelAction();
  const list = useSWR(PORT_IN_KEY, fetchKey, { revalidateOnFocus: false });
  const [submitting, setSubmitting] = useState(false);
  const busy = useRef(false);

  const submit = async (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    if (busy.current) return;
    const form = event.currentTarget;
    busy.current = true;
    setSubmitting(true);
    try {
      const done = await act(() => api.submitPortIn(new FormData(form)), {
        success: (reply) => {
          const message = (reply as { message?: unknown } | null)?.message;
          return {
            kind: 'info',
            title: 'Port-in submitted',
            description: typeof message === 'string' ? message : undefined,
          };
        },
        errorTitle: "Couldn't submit port-in",
        errorFallback: 'Check the form and try again.',
      });
      if (done) {
        form.reset();
        await list.mutate();
      }
    } finally {
      busy.current = false;
      setSubmitting(false);
    }
  };

  const requests = portInRequests(list.data);
  return (
    <SectionCard title="Keep my own number">
      <form data-section="port-in" className="flex flex-col gap-3" onSubmit={(event) => void submit(event)}>
        <p className="text-body text-ruvo-text-secondary">
          Port your published business line onto Ruvo. This takes a few business days and is handled by our team — it is
          not automatic.
        </p>
        {PORT_IN_FIELDS.map((field) => (
          <SettingsField key={field.name} label={field.label}>
            <SettingsInput
              name={field.name}
              required
              type={'type' in field ? field.type : 'text'}
              placeholder={'placeholder' in field ? field.placeholder : undefined}
              autoComplete="off"
            />
          </SettingsField>
        ))}
        <SettingsField label="Latest phone bill (PDF)">
          <input
            name="bill"
            type="file"
            required
            accept="application/pdf,image/*"
            className="text-body text-ruvo-text"
          />
        </SettingsField>
        <p className="text-label text-ruvo-text-muted">{PHONE_HINT}</p>
        <div>
          <Button type="submit" disabled={submitting} aria-busy={submitting || undefined}>
            {submitting ? 'Submitting…' : 'Submit port-in request'}
          </Button>
        </div>
        {requests.length > 0 ? (
          <ul className="flex flex-col gap-1">
            {requests.map((request, index) => (
              <li key={`${request.id}-${index}`} className="text-body text-ruvo-text">
                {formatPhone(request.phone_number)} · {request.status} · {request.carrier}
              </li>
            ))}
          </ul>
        ) : null}
      </form>
    </SectionCard>
  );
}
