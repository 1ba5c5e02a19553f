'use client';

import { useRef, useState, type FormEvent } from 'react';
import { AddonSettingsPageShell } from '@/components/settings/settings-page-shell';
import { Button } from '@/components/ui/button';
import { Card, SectionCard } from '@/components/ui/card';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { reputationCases, withNewCase } from '@/lib/addons/payload';
import { localDateTime } from '@/lib/local-time';
import { AddonSkeleton } from './addon-parts';
import { useAddon } from './use-addon';

/** Reputation emergencies: the open cases, and a new one filed for a strategist. */
export function ReputationScreen() {
  const toast = useToast();
  const addon = useAddon('reputation');
  const cases = reputationCases(addon.payload);
  const [url, setUrl] = useState('');
  const [context, setContext] = useState('');
  const [filing, setFiling] = useState(false);
  const busy = useRef(false);

  async function onFile(event: FormEvent) {
    event.preventDefault();
    if (busy.current) return;
    if (url.trim() === '') {
      toast({
        kind: 'error',
        title: 'Review URL required',
        description: 'Paste the public review link before submitting.',
      });
      return;
    }
    busy.current = true;
    setFiling(true);
    try {
      await api.patchAddonSettings('reputation', withNewCase(cases, url, context, new Date()));
      setUrl('');
      setContext('');
      toast({
        kind: 'success',
        title: 'Case filed',
        description: 'A strategist replies within 90 minutes on business days.',
      });
      await addon.reread();
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't file case", description: apiMessageOr(error, 'Try again in a moment.') });
    } finally {
      busy.current = false;
      setFiling(false);
    }
  }

  return (
    <AddonSettingsPageShell
      eyebrow="Add-on · Reputation defense"
      title="Same-day, when it matters."
      kicker="A senior strategist owns the response when a single review threatens the whole street."
    >
      <div data-screen="settings-reputation" className="flex flex-col gap-4">
        {addon.loading ? (
          <AddonSkeleton />
        ) : cases.length === 0 ? (
          <EmptyStateCard
            title="No active emergency."
            description="Paste the review URL and a short private brief. We draft the public reply and the private follow-up."
          />
        ) : (
          <SectionCard title="Open cases">
            <ul className="flex flex-col divide-y divide-ruvo-rule">
              {cases.map((entry) => (
                <li key={entry.id} data-case={entry.id} className="flex items-start justify-between gap-3 py-3">
                  <span className="flex min-w-0 flex-col">
                    <span className="truncate text-body text-ruvo-text">{entry.review_url}</span>
                    <span className="text-label text-ruvo-text-secondary">
                      {entry.context || 'No private context'}
                      {entry.created_at ? ` · ${localDateTime(entry.created_at)}` : ''}
                    </span>
                  </span>
                  <span className="shrink-0 text-label text-ruvo-text-muted">{entry.status}</span>
                </li>
              ))}
            </ul>
          </SectionCard>
        )}
        <Card tone="ledger">
          <form onSubmit={(event) => void onFile(event)} className="flex flex-col gap-3" data-reputation-form="">
            <h2 className="ruvo-eyebrow">Trigger a response</h2>
            <label className="flex flex-col gap-1">
              <span className="text-label text-ruvo-text-secondary"> Review URL</span>
              <input
                type="url"
                name="review_url"
                placeholder="https://maps.google.com/…"
                value={url}
                onChange={(event) => setUrl(event.target.value)}
                className="ruvo-field min-h-11 px-3"
              />
            </label>
            <label className="flex flex-col gap-1">
              <span className="text-label text-ruvo-text-secondary">Private context</span>
              <textarea
                name="context"
                rows={3}
                placeholder="What actually happened…"
                value={context}
                onChange={(event) => setContext(event.target.value)}
                className="ruvo-field px-3 py-2"
              />
            </label>
            <Button type="submit" className="self-start" disabled={filing}>
              {filing ? 'Filing…' : 'File reputation case'}
            </Button>
          </form>
        </Card>
      </div>
    </AddonSettingsPageShell>
  );
}
