'use client';

import useSWR from 'swr';
import { apiMessageOr } from '@/lib/api';
import { Button } from '@/components/ui/button';
import { SectionCard } from '@/components/ui/card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeader } from '@/components/ui/page-header';
import { PageState } from '@/components/ui/page-state';
import { localDateTime } from '@/lib/local-time';
import { digestTiles } from '@/lib/digest/stats';
import { DIGEST_KEY, type DigestReply } from '@/lib/digest/types';
import { fetchKey } from '@/lib/fetch-key';
import { DigestBody } from './digest-body';
import { LearningCard } from './learning-card';

const KICKER =
  'A short briefing on conversations, bookings, and anything that needs you — shown when Ruvo writes a real one for this shop.';

/** The latest written briefing: its headline, figures and body, with the learning card. */
export function DigestScreen() {
  const { data, error, mutate } = useSWR<DigestReply>(DIGEST_KEY, fetchKey, { revalidateOnFocus: false });

  if (data === undefined && !error) return <PageState kind="loading" />;
  if (error) {
    return (
      <PageContainer data-screen="digest">
        <PageState
          kind="error"
          title="Couldn't load today's briefing"
          description={apiMessageOr(error, 'Check your internet and try again.')}
          action={<Button onClick={() => void mutate()}>Try again</Button>}
        />
      </PageContainer>
    );
  }

  const digest = data?.available === true && data.digest && typeof data.digest === 'object' ? data.digest : null;
  const badge = digest ? localDateTime(digest.generated_at) : 'Live when ready';
  return (
    <PageContainer data-screen="digest">
      <PageHeader
        eyebrow="Morning summary"
        title="What happened overnight."
        kicker={KICKER}
        actions={
          <span
            data-digest-badge=""
            className="rounded-full border border-ruvo-rule px-3 py-1 text-label text-ruvo-text-secondary"
          >
            {badge}
          </span>
        }
      />
      {digest ? (
        <>
          <LearningCard />
          <SectionCard title="Headline">
            <p className="ruvo-serif text-heading text-ruvo-text" data-digest-headline="">
              {digest.headline}
            </p>
            {digest.sms_body ? <p className="mt-2 text-body text-ruvo-text-secondary">SMS: {digest.sms_body}</p> : null}
          </SectionCard>
          {digestTiles(digest.stats).length > 0 ? (
            <dl className="grid grid-cols-2 gap-3 md:grid-cols-4">
              {digestTiles(digest.stats).map((tile) => (
                <div key={tile.label} className="ruvo-glass flex flex-col gap-1 p-4" data-digest-tile={tile.label}>
                  <dt className="ruvo-eyebrow">{tile.label}</dt>
                  <dd className="ruvo-tabular text-heading font-semibold text-ruvo-text">{tile.value}</dd>
                </div>
              ))}
            </dl>
          ) : null}
          <SectionCard title="Briefing">
            <DigestBody source={typeof digest.body_markdown === 'string' ? digest.body_markdown : ''} />
          </SectionCard>
        </>
      ) : (
        <PageState
          kind="empty"
          title="No briefing yet."
          description="When Ruvo writes your morning summary, it shows up here — not sample rows."
        />
      )}
    </PageContainer>
  );
}
