'use client';

import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { EMPTY_GBP, gbpBody, gbpFailedToast, gbpHasInput, gbpTrainedToast, type GbpFields } from '@/lib/settings/niche';
import { SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';

const FIELDS: readonly { key: keyof GbpFields; placeholder: string; type?: string }[] = [
  { key: 'businessName', placeholder: 'Business name' },
  { key: 'placeId', placeholder: 'Place ID (optional)' },
  { key: 'reviewUrl', placeholder: 'https://g.page/r/your-review-link', type: 'url' },
];

/** Trains from pasted Google Business Profile details; what was typed stays whatever the outcome. */
export function GbpTrainingCard({ primary, onTrained }: { primary: string; onTrained: () => void }) {
  const push = useToast();
  const [fields, setFields] = useState<GbpFields>(EMPTY_GBP);
  const { busy, run } = useBusyAction();
  const training = busy !== null;
  const set = (key: keyof GbpFields) => (event: { target: { value: string } }) =>
    setFields((current) => ({ ...current, [key]: event.target.value }));
  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (!gbpHasInput(fields)) return;
    void run('train', async () => {
      try {
        push(gbpTrainedToast(await api.trainFromGbp(gbpBody(fields, primary))));
        onTrained();
      } catch (error) {
        push(gbpFailedToast(error));
      }
    });
  };
  return (
    <SectionCard title="Google Business Profile (no OAuth)">
      <form className="flex flex-col gap-3" onSubmit={submit}>
        <p className="text-body text-ruvo-text-secondary">
          Paste your Place ID, review link, services, and hours. Ruvo trains its knowledge base and wires review
          requests — no Google OAuth wait.
        </p>
        {FIELDS.map(({ key, placeholder, type }) => (
          <SettingsInput
            key={key}
            type={type ?? 'text'}
            aria-label={placeholder}
            placeholder={placeholder}
            value={fields[key]}
            onChange={set(key)}
          />
        ))}
        <textarea
          className="ruvo-field w-full px-3 py-2 text-body"
          rows={3}
          aria-label="Services (comma-separated)"
          placeholder="Services (comma-separated)"
          value={fields.services}
          onChange={set('services')}
        />
        <SettingsInput
          aria-label="Hours (e.g. Mon–Fri 8am–6pm)"
          placeholder="Hours (e.g. Mon–Fri 8am–6pm)"
          value={fields.hours}
          onChange={set('hours')}
        />
        <div>
          <Button type="submit" disabled={training || !gbpHasInput(fields)}>
            {training ? 'Training…' : 'Train from Google profile'}
          </Button>
        </div>
      </form>
    </SectionCard>
  );
}
