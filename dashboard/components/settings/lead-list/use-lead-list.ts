'use client';

import { useCallback, useEffect, useState } from 'react';
import { brainApi } from '@/lib/marketing';
import { leadsErrorText, mapsReadiness } from '@/lib/marketing/lead-list';
import { leadsOf, type Lead } from '@/lib/marketing/outreach';

export interface LeadListState {
  leads: Lead[];
  /** The lead read's failure, shown as a warning row; null after a good read. */
  error: string | null;
  /** Whether map search is set up; undefined while unknown (not read yet, or the read failed). */
  ready: boolean | undefined;
  reloadLeads(): Promise<void>;
}

/** The stored prospects and the map search readiness, both read on opening; the leads again on demand. */
export function useLeadList(): LeadListState {
  const [leads, setLeads] = useState<Lead[]>([]);
  const [error, setError] = useState<string | null>(null);
  const [ready, setReady] = useState<boolean | undefined>(undefined);

  const reloadLeads = useCallback(async () => {
    try {
      setLeads(leadsOf(await brainApi.leadsList()));
      setError(null);
    } catch (failure) {
      // The list shown before stays: a failed read says so instead of emptying it.
      setError(leadsErrorText(failure));
    }
  }, []);

  useEffect(() => {
    let current = true;
    brainApi.marketingSnapshot().then(
      (snapshot) => current && setReady(mapsReadiness(snapshot)),
      () => undefined,
    );
    void reloadLeads();
    return () => {
      current = false;
    };
  }, [reloadLeads]);

  return { leads, error, ready, reloadLeads };
}
