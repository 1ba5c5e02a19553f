'use client';

import { useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { ThinkingIndicator } from '@/components/ui/thinking-indicator';
import { SettingsInput } from '../settings-field';
import { useBusyAction } from '../use-busy-action';

const STEPS = ['Reading your website', 'Indexing services and prices'];

/** Trains the knowledge base from the business web site; the address is cleared once training started. */
export function WebsiteTrainingCard({ onTrain }: { onTrain: (url: string) => Promise<boolean> }) {
  const [url, setUrl] = useState('');
  const { busy, run } = useBusyAction();
  const training = busy !== null;
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const trimmed = url.trim();
    if (trimmed === '') return;
    void run('train', async () => {
      if (await onTrain(trimmed)) setUrl('');
    });
  };
  return (
    <SectionCard title="Train from your website">
      <form className="flex flex-col gap-3" onSubmit={submit}>
        <p className="text-body text-ruvo-text-secondary">
          Paste your business website URL and Ruvo will read your services, pricing, and FAQs — so it can answer
          customer questions accurately.
        </p>
        <SettingsInput
          type="url"
          required
          aria-label="Website URL to train from"
          placeholder="https://yourbusiness.com"
          value={url}
          onChange={(event) => setUrl(event.target.value)}
        />
        <ThinkingIndicator active={training} steps={STEPS} />
        <div>
          <Button type="submit" disabled={training || url.trim() === ''}>
            {training ? 'Training…' : 'Train from website'}
          </Button>
        </div>
      </form>
    </SectionCard>
  );
}
