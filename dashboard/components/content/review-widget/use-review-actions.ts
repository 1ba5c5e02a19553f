'use client';
// What the owner does to the widget's reviews: show or hide, reorder, delete (with undo).
import { useSWRConfig } from 'swr';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { failureToast } from '@/lib/content/failure-toast';
import { WIDGET_REVIEWS_KEY } from '@/lib/content/keys';
import { movedCardIds, visibilityChange, type WidgetCard } from '@/lib/content/review-widget/cards';

export function useReviewActions(cards: readonly WidgetCard[]) {
  const toast = useToast();
  const { mutate } = useSWRConfig();
  const refetch = () => void mutate(WIDGET_REVIEWS_KEY);

  async function toggle(card: WidgetCard) {
    const change = visibilityChange(card);
    try {
      if (change.kind === 'patch') await api.patchReviewWidgetReview(change.id, { visible: change.visible });
      else if (change.kind === 'add') await api.submitReviewWidgetReview(change.body);
      refetch();
    } catch (error) {
      toast(failureToast("Couldn't update the review", error));
    }
  }

  async function move(card: WidgetCard, step: -1 | 1) {
    try {
      await api.reorderReviewWidgetReviews(movedCardIds(cards, card.id, step));
      refetch();
    } catch (error) {
      toast(failureToast("Couldn't reorder", error));
    }
  }

  async function restore(card: WidgetCard) {
    try {
      await api.submitReviewWidgetReview({ reviewer_name: card.reviewer_name, rating: card.rating, text: card.text });
      toast({ kind: 'success', title: 'Review restored' });
      refetch();
    } catch (error) {
      toast(failureToast("Couldn't restore", error));
    }
  }

  async function remove(card: WidgetCard) {
    if (!card.onWidget) return;
    try {
      await api.deleteReviewWidgetReview(card.id);
      refetch();
      toast({
        kind: 'info',
        title: 'Review removed',
        description: 'It is no longer on the widget.',
        action: { label: 'Undo', onClick: () => void restore(card) },
      });
    } catch (error) {
      toast(failureToast("Couldn't delete", error));
    }
  }

  return { toggle, move, remove };
}
