'use client';

import Link from 'next/link';
import { Plus } from 'lucide-react';
import { useState } from 'react';
import { useSWRConfig } from 'swr';
import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { Skeleton } from '@/components/ui/skeleton';
import { WIDGET_REVIEWS_KEY } from '@/lib/content/keys';
import type { WidgetCard } from '@/lib/content/review-widget/cards';
import { routePath } from '@/lib/routes';
import { TestimonialDialog } from './testimonial-dialog';
import { useGoogleConnect } from './use-google-connect';
import { useReviewActions } from './use-review-actions';
import { WidgetReviewCard } from './widget-review-card';

/** "Reviews on this widget": every card with its controls, or the first-use card. */
export function WidgetReviewList({
  cards,
  loading,
  googleConnected,
}: {
  cards: readonly WidgetCard[];
  loading: boolean;
  googleConnected: boolean;
}) {
  const { mutate } = useSWRConfig();
  const [adding, setAdding] = useState(false);
  const actions = useReviewActions(cards);
  const connectGoogle = useGoogleConnect();
  const addButton = (label: string) => (
    <Button kind="ghost" onClick={() => setAdding(true)}>
      <Plus aria-hidden="true" className="size-4" />
      {label}
    </Button>
  );

  let body;
  if (loading) {
    body = (
      <div className="flex flex-col gap-3" aria-hidden="true">
        <Skeleton className="h-20" />
        <Skeleton className="h-20" />
      </div>
    );
  } else if (cards.length === 0) {
    body = googleConnected ? (
      <EmptyStateCard
        title="No reviews on the widget yet"
        description="Google reviews that meet your star filter will show here. You can also add a customer quote you already have permission to display."
        cta={
          <div className="flex flex-wrap justify-center gap-2">
            <Link href={routePath('reviews')} className="ruvo-button-ghost inline-flex min-h-11 items-center px-4">
              Open Reviews inbox
            </Link>
            {addButton('Add a testimonial')}
          </div>
        }
      />
    ) : (
      <EmptyStateCard
        title="Show real reviews on your site"
        description="Connect Google Business Profile to pull in incoming reviews, or add a testimonial a customer already gave you. Ruvo never invents a review."
        cta={
          <div className="flex flex-wrap justify-center gap-2">
            <Button onClick={() => void connectGoogle()}>Connect Google Business Profile</Button>
            {addButton('Add a testimonial')}
          </div>
        }
      />
    );
  } else {
    body = (
      <>
        <ul className="flex flex-col gap-3">
          {cards.map((card) => (
            <WidgetReviewCard
              key={card.id}
              card={card}
              onToggle={() => void actions.toggle(card)}
              onMove={(step) => void actions.move(card, step)}
              onDelete={() => void actions.remove(card)}
            />
          ))}
        </ul>
        {googleConnected ? null : (
          <p className="text-body text-ruvo-text-secondary">
            Incoming Google reviews appear here after you{' '}
            <button
              type="button"
              onClick={() => void connectGoogle()}
              className="font-medium text-ruvo-brass underline-offset-2 hover:underline"
            >
              connect Google Business Profile
            </button>
            .
          </p>
        )}
      </>
    );
  }

  return (
    <div className="flex flex-col gap-3" data-widget-reviews="">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <h3 className="ruvo-eyebrow">Reviews on this widget</h3>
        {addButton('Add testimonial')}
      </div>
      {body}
      <TestimonialDialog
        open={adding}
        onClose={() => setAdding(false)}
        onAdded={() => void mutate(WIDGET_REVIEWS_KEY)}
      />
    </div>
  );
}
