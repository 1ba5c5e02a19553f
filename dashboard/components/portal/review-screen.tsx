'use client';

import { useSearchParams } from 'next/navigation';
import { useRef, useState } from 'react';
import { SettingsField, SettingsInput, SettingsSelect } from '@/components/settings/settings-field';
import { Button } from '@/components/ui/button';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageHeader } from '@/components/ui/page-header';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import {
  linkToken,
  PORTAL_ACTIONS,
  portalFailure,
  RATINGS,
  REVIEW_NAME_MAX,
  REVIEW_TEXT_MAX,
  reviewBody,
} from '@/lib/portal/portal-rules';
import type { ReviewDraft } from '@/lib/portal/types';
import { PublicNotice, PublicPage } from './public-page';

const SCREEN = 'review';

/** `/review?t=<token>`: a customer leaves a review, kept by Ruvo for the shop. */
export function ReviewScreen() {
  const token = linkToken(useSearchParams());
  const toast = useToast();
  const [draft, setDraft] = useState<ReviewDraft>({ name: '', rating: 5, text: '' });
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);
  // Ignores a second submit while one is on its way or after it succeeded.
  const locked = useRef(false);
  const set = (patch: Partial<ReviewDraft>) => setDraft((current) => ({ ...current, ...patch }));

  if (token === '') {
    return (
      <PublicNotice
        screen={SCREEN}
        title="Missing review link"
        text="Open the link your service provider sent. It looks like /review?t=…"
      />
    );
  }

  async function submit() {
    const body = reviewBody(token, draft);
    if (locked.current || !body) return;
    locked.current = true;
    setSending(true);
    try {
      await api.submitPublicReview(body);
      setSent(true);
      toast({ kind: 'success', title: PORTAL_ACTIONS.review.done });
    } catch (error) {
      locked.current = false;
      toast(portalFailure('review', error));
    } finally {
      setSending(false);
    }
  }

  return (
    <PublicPage screen={SCREEN}>
      <PageHeader
        eyebrow="Leave a review"
        title="How did we do?"
        kicker="This review is stored on Ruvo. It is not posted to Google unless the shop copies it there."
      />
      {sent ? (
        <EmptyStateCard title="Review received" description="Thank you. The shop can see this in their Ruvo inbox." />
      ) : (
        <form
          className="ruvo-glass flex flex-col gap-4 p-5"
          onSubmit={(event) => {
            event.preventDefault();
            void submit();
          }}
        >
          <SettingsField label="Your name">
            <SettingsInput
              maxLength={REVIEW_NAME_MAX}
              value={draft.name}
              onChange={(event) => set({ name: event.target.value })}
            />
          </SettingsField>
          <SettingsField label="Rating">
            <SettingsSelect
              value={String(draft.rating)}
              onChange={(event) => set({ rating: Number(event.target.value) })}
            >
              {RATINGS.map(([value, label]) => (
                <option key={value} value={value}>
                  {label}
                </option>
              ))}
            </SettingsSelect>
          </SettingsField>
          <SettingsField label="Review">
            <textarea
              required
              maxLength={REVIEW_TEXT_MAX}
              rows={5}
              className="ruvo-field w-full px-3 py-2 text-body"
              value={draft.text}
              onChange={(event) => set({ text: event.target.value })}
            />
          </SettingsField>
          <Button type="submit" disabled={sending}>
            {sending ? 'Sending…' : 'Submit review'}
          </Button>
        </form>
      )}
    </PublicPage>
  );
}
