// What the campaign cards show: the name with its status, and the four results.
import { CountUp } from '@/components/ui/count-up';
import { resultFigures, statusLabel } from '@/lib/campaigns/campaign-rules';
import type { Campaign } from '@/lib/campaigns/types';

/** A campaign's four results, counting up from 0. */
export function CampaignFigures({ campaign }: { campaign: Campaign }) {
  return (
    <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
      {resultFigures(campaign).map((figure) => (
        <div key={figure.label} data-figure={figure.label} className="flex flex-col gap-1">
          <dt className="ruvo-eyebrow">{figure.label}</dt>
          <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">
            <CountUp value={figure.value} duration={800} />
          </dd>
        </div>
      ))}
    </dl>
  );
}

/** A campaign's name with its status beside it. */
export function CampaignTitle({ campaign }: { campaign: Campaign }) {
  return (
    <div className="flex flex-wrap items-baseline justify-between gap-2">
      <h3 className="ruvo-serif text-heading text-ruvo-text">{campaign.name}</h3>
      <span data-status="" className="text-label text-ruvo-text-secondary">
        {statusLabel(campaign.status)}
      </span>
    </div>
  );
}
