'use client';

import { Check } from 'lucide-react';
import { useMemo } from 'react';
import useSWR from 'swr';
import { Skeleton } from '@/components/ui/skeleton';
import { api } from '@/lib/api';
import { deployment } from '@/lib/deployment';
import { fetchKey } from '@/lib/fetch-key';
import { REVIEWS_INBOX_KEY, WIDGET_REVIEWS_KEY } from '@/lib/content/keys';
import { inboxConnected, shownCards, widgetCards } from '@/lib/content/review-widget/cards';
import { widgetHubPart } from '@/lib/content/review-widget/hub';
import { shareLink } from '@/lib/content/review-widget/install';
import { InstallPanel } from './install-panel';
import type { ReviewWidgetSectionProps } from './review-widget-section';
import { useWidgetSettings } from './use-widget-settings';
import { WidgetControls } from './widget-controls';
import { WidgetPreview } from './widget-preview';
import { WidgetReviewList } from './widget-review-list';

/** The Website screen's review widget: what shows, how it looks, and how it gets onto the owner's site. */
export default function ReviewWidgetBody({ hub, onChange }: ReviewWidgetSectionProps) {
  const widget = useSWR(WIDGET_REVIEWS_KEY, () => api.contentReviews(), { revalidateOnFocus: false });
  const inbox = useSWR(REVIEWS_INBOX_KEY, fetchKey, { revalidateOnFocus: false, shouldRetryOnError: false });
  const part = useMemo(() => widgetHubPart(hub), [hub]);
  const { settings, change, saveNow } = useWidgetSettings(part.settings, onChange);

  // A failed inbox read adds no cards and counts as not connected.
  const inboxData = inbox.error ? undefined : inbox.data;
  const cards = useMemo(() => widgetCards(widget.data, inboxData), [widget.data, inboxData]);
  const loading = widget.data === undefined && !widget.error;

  return (
    <section
      data-section="review-widget"
      aria-labelledby="review-widget-title"
      className="ruvo-glass flex flex-col gap-6 p-4 md:p-6"
    >
      <header className="flex flex-wrap items-start justify-between gap-3">
        <div className="flex flex-col gap-1">
          <h2 id="review-widget-title" className="ruvo-serif text-heading text-ruvo-text">
            Review widget
          </h2>
          <p className="text-body text-ruvo-text-secondary">
            Show real customer reviews on your site. Ruvo never invents one.
          </p>
        </div>
        <span className="inline-flex min-h-7 items-center gap-1 rounded-full border border-ruvo-border-bright px-3 text-label text-ruvo-text">
          <Check aria-hidden="true" className="size-3.5" /> Included
        </span>
      </header>
      <div className="grid gap-6 md:grid-cols-2">
        {loading ? (
          <Skeleton className="h-40" />
        ) : (
          <WidgetPreview shown={shownCards(cards, settings)} settings={settings} />
        )}
        <WidgetControls settings={settings} onChange={change} />
      </div>
      <InstallPanel
        settings={settings}
        hasPack={part.hasPack}
        shareLink={shareLink(part.publicEmbedUrl, part.widgetId, deployment.public_api_host)}
        doneForYouDollars={part.doneForYouDollars}
        planTier={part.planTier}
        saveNow={saveNow}
      />
      <WidgetReviewList cards={cards} loading={loading} googleConnected={inboxConnected(inboxData)} />
    </section>
  );
}
