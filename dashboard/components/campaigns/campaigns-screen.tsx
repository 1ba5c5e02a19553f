'use client';

import { useSearchParams } from 'next/navigation';
import { useState } from 'react';
import useSWR from 'swr';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { CAMPAIGNS_PATH } from '@/lib/campaigns/api';
import { campaignsOf, isSent, prefilledComposer } from '@/lib/campaigns/campaign-rules';
import { fetchKey } from '@/lib/fetch-key';
import { routePath } from '@/lib/routes';
import { CampaignComposer } from './campaign-composer';
import { CampaignFigures, CampaignTitle } from './campaign-card-parts';
import { SeasonalDrafts } from './seasonal-drafts';

/** One-off e-mails to the customer book, the service's seasonal drafts, and what was sent. */
export function CampaignsScreen() {
  const params = useSearchParams();
  // The link's prefill is read once: the composer owns its fields afterwards.
  const [initial] = useState(() => prefilledComposer(params));
  const list = useSWR(CAMPAIGNS_PATH, fetchKey, { revalidateOnFocus: false });
  const { mutate } = list;

  if (list.data === undefined && !list.error) return <PageState kind="loading" />;
  // A failed read shows the list as empty.
  const sent = campaignsOf(list.data, { withoutSeasonal: true });
  return (
    <PageContainer data-screen="campaigns">
      <PageHeaderWithNext
        eyebrow="Customers"
        title="Campaigns"
        kicker="One email at a time. Ruvo only sends to customers who have an email and have not opted out."
        pathname={routePath('campaigns')}
        nextHref={routePath('customers')}
        nextLabel="See customers"
      />
      <CampaignComposer initial={initial} onSent={() => void mutate()} />
      <SeasonalDrafts />
      {sent.length === 0 ? (
        <div className="flex flex-col gap-2">
          <PageState
            kind="empty"
            title="No emails sent yet"
            description="Name the campaign, write a subject and message, then send. If sending is not set up, you’ll get a clear error instead of a fake success."
          />
          <p className="text-center text-label text-ruvo-text-muted">Start with the form above</p>
        </div>
      ) : (
        <section aria-labelledby="sent-heading" className="flex flex-col gap-3">
          <h2 id="sent-heading" className="ruvo-eyebrow">
            Sent
          </h2>
          {sent.map((campaign) => (
            <article key={campaign.id} data-campaign={campaign.id} className="ruvo-glass flex flex-col gap-3 p-5">
              <CampaignTitle campaign={campaign} />
              <p className="text-label text-ruvo-text-muted">{campaign.channel}</p>
              {isSent(campaign) ? <CampaignFigures campaign={campaign} /> : null}
            </article>
          ))}
        </section>
      )}
    </PageContainer>
  );
}
