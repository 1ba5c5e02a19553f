'use client';

import { useSearchParams } from 'next/navigation';
import useSWR from 'swr';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { Button } from '@/components/ui/button';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { PageState } from '@/components/ui/page-state';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { cn } from '@/lib/cn';
import { openExternalUrl } from '@/lib/desktop/open-external-url';
import { fetchKey } from '@/lib/fetch-key';
import { GOOGLE_POSTS_KEY, REVIEW_INBOX_KEY } from '@/lib/reviews/api';
import { apiErrorText, HEADER_LABELS, headerAction } from '@/lib/reviews/rules';
import type { ReviewInbox, WeeklyGooglePost } from '@/lib/reviews/types';
import { routePath } from '@/lib/routes';
import { PasteSection } from './paste-section';
import { ReviewList } from './review-list';
import { WeeklyPostsPanel } from './weekly-posts-panel';

const ONCE = { revalidateOnFocus: false } as const;

function ReviewLinkBox({ inbox, highlighted }: { inbox: ReviewInbox; highlighted: boolean }) {
  const toast = useToast();
  async function copyLink() {
    if (inbox.collect_url) {
      try {
        await navigator.clipboard.writeText(inbox.collect_url);
        toast({ kind: 'success', title: 'Ruvo review link copied' });
      } catch {
        toast({ kind: 'error', title: "Couldn't copy the link" });
      }
      return;
    }
    try {
      const { url } = await api.mintReviewLink<{ url: string }>();
      await navigator.clipboard.writeText(url);
      toast({ kind: 'success', title: 'Ruvo review link copied' });
    } catch (error) {
      toast({ kind: 'error', title: "Couldn't mint a review link", description: apiErrorText(error, 'Try again.') });
    }
  }
  return (
    <section
      id="review-request"
      data-highlighted={highlighted || undefined}
      className={cn(
        'ruvo-ledger flex flex-wrap items-center justify-between gap-3 p-4',
        highlighted && 'ring-2 ring-(--color-ruvo-brass)',
      )}
    >
      <Button onClick={() => void copyLink()}>Copy Ruvo review link</Button>
      <span className="text-body text-ruvo-text-secondary" data-google-state>
        {inbox.google_connected ? 'Google connected' : 'Google not connected'}
      </span>
    </section>
  );
}

/** The review inbox with replies, the review link, the weekly Google post and reviews pasted by hand. */
export function ReviewsScreen() {
  const toast = useToast();
  const highlighted = useSearchParams()?.get('request') === '1';
  const inbox = useSWR<ReviewInbox>(REVIEW_INBOX_KEY, fetchKey, ONCE);
  const settings = useDashboardSettings();
  const posts = useSWR<{ posts?: WeeklyGooglePost[] }>(GOOGLE_POSTS_KEY, fetchKey, ONCE);

  if (inbox.data === undefined && !inbox.error) {
    return (
      <PageContainer data-screen="reviews">
        <PageState kind="loading" />
      </PageContainer>
    );
  }

  // A failed inbox read shows the empty inbox.
  const data: ReviewInbox = inbox.data ?? {};
  const googleConnected = data.google_connected === true;
  const action = headerAction(googleConnected, settings.data);
  const refetchInbox = () => inbox.mutate();

  async function onHeaderAction() {
    if (action === 'sync') {
      try {
        await api.syncGoogleReviews();
        await refetchInbox();
      } catch (error) {
        toast({
          kind: 'error',
          title: "Couldn't sync Google",
          description: apiErrorText(error, 'Connect Google first under Settings → Integrations.'),
        });
      }
      return;
    }
    if (action === 'coming-soon') {
      toast({
        kind: 'info',
        title: 'Coming soon',
        description: 'Set GOOGLE_OAUTH_CLIENT_ID and SECRET on the brain, then try again.',
      });
      return;
    }
    try {
      const reply = await api.connectIntegration<{ authorize_url?: string }>('google_business');
      if (reply?.authorize_url) {
        await openExternalUrl(reply.authorize_url);
        toast({
          kind: 'info',
          title: 'Finish connecting in your browser',
          description: 'Approve access, then return to Ruvo.',
        });
      }
    } catch (error) {
      toast({
        kind: 'error',
        title: 'Connect failed',
        description: apiErrorText(error, "Couldn't start Google sign-in."),
      });
    }
  }

  const extra = settings.data?.settings?.extra_review_urls;
  return (
    <PageContainer data-screen="reviews">
      <PageHeaderWithNext
        eyebrow="Reputation"
        title="Reviews"
        kicker="Collect reviews on your Ruvo link, post a weekly Google update when it's connected, and paste anything Ruvo cannot import."
        pathname={routePath('reviews')}
        action={
          <Button kind="ghost" onClick={() => void onHeaderAction()}>
            {HEADER_LABELS[action]}
          </Button>
        }
      />
      <ReviewLinkBox inbox={data} highlighted={highlighted} />
      <WeeklyPostsPanel
        record={settings.data}
        posts={Array.isArray(posts.data?.posts) ? posts.data.posts : []}
        onPostsChanged={() => posts.mutate()}
      />
      <PasteSection
        extraUrls={Array.isArray(extra) ? extra.filter((url): url is string => typeof url === 'string') : undefined}
        onSaved={refetchInbox}
      />
      <ReviewList reviews={Array.isArray(data.reviews) ? data.reviews : []} onChanged={refetchInbox} />
    </PageContainer>
  );
}
