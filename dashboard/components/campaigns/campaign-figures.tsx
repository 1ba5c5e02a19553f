import { CountUp } from '@/components/ui/count-up';
import { resultFigures } from '@/lib/campaigns/campaign-rules';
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
