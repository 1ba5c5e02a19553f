import { TriangleAlert } from 'lucide-react';
import { emptyProspectsText, prospectLine } from '@/lib/marketing/lead-list';
import type { Lead } from '@/lib/marketing/outreach';

/** The stored prospects, the warning of a failed read, or what to do while there are none. */
export function ProspectList({
  leads,
  error,
  ready,
}: {
  leads: readonly Lead[];
  error: string | null;
  ready: boolean | undefined;
}) {
  return (
    <section aria-labelledby="prospects-heading" className="flex flex-col gap-3">
      <h2 id="prospects-heading" className="ruvo-eyebrow">
        {leads.length > 0 ? `Prospects · ${leads.length}` : 'Prospects'}
      </h2>
      <ul className="ruvo-ledger flex flex-col">
        {error !== null ? (
          <li className="ruvo-ledger-row flex items-center gap-2 px-3 py-3 text-body text-ruvo-warn" data-leads-error>
            <TriangleAlert aria-hidden="true" className="size-4 shrink-0" />
            {error}
          </li>
        ) : null}
        {error === null && leads.length === 0 ? (
          <li className="ruvo-ledger-row flex flex-col gap-0.5 px-3 py-3" data-prospects-empty>
            <span className="text-body text-ruvo-text">No prospects stored yet.</span>
            <span className="text-label text-ruvo-text-secondary">{emptyProspectsText(ready)}</span>
          </li>
        ) : null}
        {leads.map((lead, index) => (
          <li key={lead.lead_id ?? index} className="ruvo-ledger-row flex flex-col gap-0.5 px-3 py-3" data-prospect>
            <span className="text-body text-ruvo-text">{lead.business_name}</span>
            <span className="text-label text-ruvo-text-secondary">{prospectLine(lead)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
