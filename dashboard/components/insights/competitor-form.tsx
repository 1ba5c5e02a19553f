'use client';

import { useRef, useState, type FormEvent } from 'react';
import { Button } from '@/components/ui/button';
import { Disclosure } from '@/components/ui/disclosure';
import { useToast } from '@/components/ui/toast';
import { api, apiMessageOr } from '@/lib/api';
import { competitorBody } from '@/lib/insights/brief';

/** Naming a competitor: shop name, web site and, under Advanced, its Google Place ID. */
export function CompetitorForm({ onAdded }: { onAdded(): Promise<unknown> }) {
  const toast = useToast();
  const [name, setName] = useState('');
  const [website, setWebsite] = useState('');
  const [placeId, setPlaceId] = useState('');
  const [saving, setSaving] = useState(false);
  const inFlight = useRef(false);

  async function onSubmit(event: FormEvent) {
    event.preventDefault();
    if (inFlight.current) return;
    inFlight.current = true;
    setSaving(true);
    try {
      await api.addCompetitor(competitorBody(name, website, placeId));
      setName('');
      setWebsite('');
      setPlaceId('');
      await onAdded();
      toast({ kind: 'success', title: 'Competitor added' });
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't add that competitor", description: apiMessageOr(error, 'Try again.') });
    } finally {
      inFlight.current = false;
      setSaving(false);
    }
  }

  return (
    <form onSubmit={(event) => void onSubmit(event)} className="flex flex-col gap-3" data-competitor-form="">
      <div className="grid gap-3 md:grid-cols-2">
        <label className="flex flex-col gap-1">
          <span className="text-label text-ruvo-text-secondary">Shop name</span>
          <input
            name="name"
            required
            value={name}
            onChange={(event) => setName(event.target.value)}
            className="ruvo-field min-h-11 px-3"
          />
        </label>
        <label className="flex flex-col gap-1">
          <span className="text-label text-ruvo-text-secondary">Website</span>
          <input
            name="website"
            type="url"
            required
            placeholder="https://example-plumbing.com"
            value={website}
            onChange={(event) => setWebsite(event.target.value)}
            className="ruvo-field min-h-11 px-3"
          />
        </label>
      </div>
      <Disclosure summary="Advanced">
        <label className="flex flex-col gap-1">
          <span className="text-label text-ruvo-text-secondary">Google Place ID (optional)</span>
          <input
            name="place_id"
            value={placeId}
            onChange={(event) => setPlaceId(event.target.value)}
            className="ruvo-field min-h-11 px-3"
          />
        </label>
      </Disclosure>
      <Button type="submit" className="self-start" disabled={saving}>
        {saving ? 'Saving…' : 'Add competitor'}
      </Button>
    </form>
  );
}
