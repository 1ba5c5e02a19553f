'use client';

import { lazy, Suspense, useMemo, useState } from 'react';
import { useAuthStore } from '@/components/auth/use-auth-store';
import { AddonSettingsPageShell } from '@/components/settings/settings-page-shell';
import { Card } from '@/components/ui/card';
import { Skeleton } from '@/components/ui/skeleton';
import { LeadImportForm } from './lead-import-form';
import { OutreachQueueCard } from './outreach-queue-card';
import { ProspectList } from './prospect-list';
import { useLeadList } from './use-lead-list';

// The map's own code comes with the map (the map library itself loads only once a map is drawn).
const LeadMap = lazy(() => import('@/components/maps/lead-map').then((module) => ({ default: module.LeadMap })));

const RULES = [
  '· Stay within your service radius.',
  '· Aim for adjacent trades, not direct competitors.',
  "· Skip anyone with <10 reviews — Ruvo can't qualify.",
] as const;

/** Fills the prospect list outreach works from: a CSV upload or a map search, the live queue and the prospects. */
export function LeadListScreen() {
  const signedIn = useAuthStore((state) => Boolean(state.token));
  const { leads, error, ready, reloadLeads } = useLeadList();
  const [result, setResult] = useState<string | null>(null);
  const points = useMemo(
    () => leads.map((lead, index) => ({ ...lead, lead_id: String(lead.lead_id ?? `lead-${index}`) })),
    [leads],
  );
  return (
    <div data-screen="lead-list" className="contents">
      <AddonSettingsPageShell
        eyebrow="Add-on · Lead list import"
        title="Find local businesses to contact."
        kicker="Upload a spreadsheet, or look up shops in your area."
      >
        {ready === false ? (
          <Card tone="warm">
            <div data-maps-unavailable>
              <h2 className="text-body font-semibold text-ruvo-text">Map search isn&apos;t available yet</h2>
              <p className="mt-1 text-body text-ruvo-text-secondary">
                Finding businesses on a map isn&apos;t set up in this demo. You can still upload a spreadsheet of local
                shops. The map below will not invent pins.
              </p>
            </div>
          </Card>
        ) : null}
        {signedIn ? <OutreachQueueCard /> : null}
        <Card tone="ledger">
          <h2 className="text-body font-semibold text-ruvo-text">Rules of thumb</h2>
          <ul className="mt-2 flex flex-col gap-1 text-body text-ruvo-text-secondary">
            {RULES.map((rule) => (
              <li key={rule}>{rule}</li>
            ))}
          </ul>
          {result !== null ? (
            <p className="mt-2 text-body text-ruvo-ok" data-import-result>
              {result}
            </p>
          ) : null}
        </Card>
        <Suspense fallback={<Skeleton className="h-80 rounded-(--radius-lg)" />}>
          <LeadMap leads={points} mapsReady={ready} />
        </Suspense>
        <ProspectList leads={leads} error={error} ready={ready} />
        <LeadImportForm ready={ready} onResult={setResult} onImported={reloadLeads} />
      </AddonSettingsPageShell>
    </div>
  );
}
