'use client';

import { useState } from 'react';
import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { apiErrorText, replyButtonLabel, replyToCopy, reviewHeading } from '@/lib/reviews/rules';
import type { InboxReview } from '@/lib/reviews/types';

/** The inbox in reply order, each review with its draft and the two reply actions. */
export function ReviewList({ reviews, onChanged }: { reviews: readonly InboxReview[]; onChanged(): Promise<unknown> }) {
  const toast = useToast();
  const [busy, setBusy] = useState<string | null>(null);

  async function act(id: string, work: () => Promise<void>) {
    if (busy !== null) return;
    setBusy(id);
    try {
      await work();
    } finally {
      setBusy(null);
    }
  }

  const draft = (review: InboxReview) =>
    act(review.id, async () => {
      try {
        await api.draftReviewReply(review.id);
        await onChanged();
      } catch (error) {
        toast({ kind: 'error', title: "Couldn't draft a reply", description: apiErrorText(error, 'Try again.') });
      }
    });

  const reply = (review: InboxReview) =>
    act(review.id, async () => {
      try {
        const outcome = await api.sendReviewReply(review.id);
        await onChanged();
        const text = replyToCopy(outcome);
        if (text !== null) {
          await navigator.clipboard.writeText(text).catch(() => undefined);
          toast({
            kind: 'success',
            title: 'Draft copied',
            description: 'Paste it on that review site. Ruvo cannot post there.',
          });
        }
      } catch (error) {
        toast({ kind: 'error', title: "Couldn't send the reply", description: apiErrorText(error, 'Try again.') });
      }
    });

  if (reviews.length === 0) {
    return (
      <EmptyStateCard
        title="No reviews in the inbox"
        description="Copy your Ruvo review link, connect Google, or paste a review from a site Ruvo cannot sync."
      />
    );
  }
  return (
    <ul className="ruvo-ledger flex flex-col" aria-label="Review inbox">
      {reviews.map((review) => (
        <li key={review.id} className="ruvo-ledger-row flex flex-col gap-2 px-3 py-3" data-review={review.id}>
          <span className="text-label font-semibold text-ruvo-text-secondary">{reviewHeading(review)}</span>
          <p className="text-body text-ruvo-text">{review.text}</p>
          {review.reply_text ? (
            <p className="text-body text-ruvo-text-secondary" data-draft>
              Draft: {review.reply_text}
            </p>
          ) : null}
          <div className="flex flex-wrap gap-2">
            <Button kind="ghost" disabled={busy !== null} onClick={() => void draft(review)}>
              Draft reply
            </Button>
            <Button disabled={busy !== null} onClick={() => void reply(review)}>
              {replyButtonLabel(review.source)}
            </Button>
          </div>
        </li>
      ))}
    </ul>
  );
}
