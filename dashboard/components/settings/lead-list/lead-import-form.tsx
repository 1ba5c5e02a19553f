'use client';

import { useRef, useState, type FormEvent } from 'react';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { useToast } from '@/components/ui/toast';
import { deployment } from '@/lib/deployment';
import { brainApi } from '@/lib/marketing';
import {
  discoveryResult,
  importErrorText,
  importResult,
  mapsUnavailableText,
  planImport,
  PROFESSIONS,
} from '@/lib/marketing/lead-list';

export interface LeadImportFormProps {
  ready: boolean | undefined;
  /** Called with the result line of a finished import or discovery (null when a new one starts). */
  onResult(line: string | null): void;
  onImported(): Promise<void>;
}

/** A CSV upload, or a map search for businesses of one trade in a service area. */
export function LeadImportForm({ ready, onResult, onImported }: LeadImportFormProps) {
  const toast = useToast();
  const [area, setArea] = useState('');
  const [profession, setProfession] = useState('');
  const [file, setFile] = useState<File | null>(null);
  const [running, setRunning] = useState(false);
  const busy = useRef(false);
  const restricted = ready === false;

  async function submit(event: FormEvent) {
    event.preventDefault();
    if (busy.current) return;
    onResult(null);
    const plan = planImport({ file, area, profession, ready });
    if (plan.kind === 'maps-unavailable') {
      toast({
        kind: 'warn',
        title: "Map search isn't available yet",
        description: mapsUnavailableText(deployment.mailboxes.support),
      });
      return;
    }
    if (plan.kind === 'incomplete') {
      toast({
        kind: 'warn',
        title: 'Need a service area and profession',
        description: 'Enter at least one city/ZIP and pick a profession — or upload a CSV instead.',
      });
      return;
    }
    busy.current = true;
    setRunning(true);
    try {
      if (plan.kind === 'import') {
        const line = importResult(await brainApi.importLeadsCsv(plan.file, plan.niche));
        onResult(line);
        toast({ kind: 'success', title: 'Import complete', description: line });
      } else {
        const line = discoveryResult(await brainApi.discoverLeads({ niche: plan.niche, city: plan.city }));
        onResult(line);
        toast({ kind: 'success', title: 'Discovery finished', description: line });
      }
      await onImported();
    } catch (error) {
      toast({ kind: 'error', title: 'Could not import leads', description: importErrorText(error) });
    } finally {
      busy.current = false;
      setRunning(false);
    }
  }

  return (
    <form className="ruvo-ledger flex flex-col gap-4 p-4" onSubmit={(event) => void submit(event)} data-lead-import>
      <h2 className="ruvo-eyebrow">Start a new import</h2>
      <SettingsField label="Service area" hint="ZIP codes or comma-separated cities.">
        <SettingsInput
          name="service_area"
          value={area}
          onChange={(event) => setArea(event.target.value)}
          placeholder="80202, 80203, Denver, Boulder"
          disabled={restricted}
        />
      </SettingsField>
      <SettingsField label="Profession to target" hint="Different trade than yours — Ruvo won't queue competitors.">
        <SettingsSelect
          name="profession"
          value={profession}
          onChange={(event) => setProfession(event.target.value)}
          disabled={restricted}
        >
          <option value="" disabled>
            Pick one…
          </option>
          {PROFESSIONS.map((name) => (
            <option key={name} value={name}>
              {name}
            </option>
          ))}
        </SettingsSelect>
      </SettingsField>
      <SettingsField
        label="…or upload a CSV"
        hint="Skip the scrape; we'll score and queue your list straight away. Include lat/lng columns if you want pins on the map."
      >
        <input
          type="file"
          name="csv"
          aria-label="Upload CSV"
          accept=".csv,text/csv"
          onChange={(event) => setFile(event.target.files?.[0] ?? null)}
          className="text-body text-ruvo-text-secondary"
        />
      </SettingsField>
      <Button type="submit" disabled={running} className="self-start">
        {running ? 'Working…' : restricted ? 'Import CSV' : 'Start import'}
      </Button>
    </form>
  );
}
