'use client';

import { useMemo } from 'react';
import useSWR from 'swr';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { CONTENT_HUB_KEY } from '@/lib/content/keys';
import { shopProfile } from '@/lib/content/shop-profile';
import type { ContentHub } from '@/lib/content/types';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { ONBOARDING_DATA_KEY } from '@/lib/home/welcome';
import { pageLocalStorage, readStored } from '@/lib/page-storage';
import { routePath } from '@/lib/routes';
import { BlogSection } from './blog/blog-section';
import { SiteBuilder } from './builder/site-builder';
import { ReviewWidgetSection } from './review-widget/review-widget-section';

/** The Website hub: one summary record, and the site builder, the blog and the review widget stacked on it. */
export function ContentScreen() {
  const hub = useSWR<ContentHub>(CONTENT_HUB_KEY, fetchKey, { revalidateOnFocus: false });
  const settings = useDashboardSettings();
  const settingsRecord = settings.data?.settings;
  const profile = useMemo(
    () => shopProfile(readStored(pageLocalStorage(), ONBOARDING_DATA_KEY), settingsRecord),
    [settingsRecord],
  );
  const refresh = () => void hub.mutate();

  if (hub.data === undefined && !hub.error) return <PageState kind="loading" />;
  if (!hub.data) {
    const support = deployment.mailboxes.support;
    return (
      <PageContainer wide data-screen="content">
        <PageState
          kind="error"
          title="Couldn’t load the website builder."
          description={
            <>
              Ruvo couldn’t reach the website tools. Check your internet and try again. If the problem persists, email{' '}
              <a className="underline" href={`mailto:${support}`}>
                {support}
              </a>
              .
            </>
          }
          action={<Button onClick={refresh}>Retry</Button>}
        />
      </PageContainer>
    );
  }

  const data = hub.data;
  const widget = data.review_widget;
  const reviewsBlock =
    widget?.settings?.installed_on_ruvo_site === true && widget.embed_snippet ? widget.embed_snippet : undefined;
  return (
    <PageContainer wide data-screen="content">
      <PageHeaderWithNext
        eyebrow="Website"
        title="Build your site."
        kicker="Answer a few questions. Ruvo writes the pages. Copy them into your website when you’re ready."
        pathname={routePath('content')}
        action={
          data.plan_tier ? (
            <span className="inline-flex min-h-9 items-center rounded-full border border-ruvo-border-bright px-3 text-label text-ruvo-text">
              {data.plan_tier} plan
            </span>
          ) : null
        }
      />
      <SiteBuilder
        pack={data.starter_pack?.pack ?? null}
        profile={profile}
        reviewsBlock={reviewsBlock}
        onChange={refresh}
      />
      <BlogSection hub={data} profile={profile} onChange={refresh} />
      <ReviewWidgetSection hub={data} profile={profile} onChange={refresh} />
    </PageContainer>
  );
}
