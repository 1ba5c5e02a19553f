'use client';

import Link from 'next/link';
import useSWR from 'swr';
import { Card } from '@/components/ui/card';
import { fetchKey } from '@/lib/fetch-key';
import { learningCardState, type LearningSummary } from '@/lib/digest/learning-card';
import { LEARNING_KEY } from '@/lib/learning/types';
import { routePath } from '@/lib/routes';

const LEARNING_REFRESH_MS = 60_000;

function LearningLink({ children }: { children: string }) {
  return (
    <Link href={routePath('learning')} className="ruvo-button-ghost inline-flex min-h-11 items-center self-start px-4">
      {children}
    </Link>
  );
}

/** What weekly learning has waiting, in short, with the way to the Learning screen. */
export function LearningCard() {
  const { data, error } = useSWR<LearningSummary>(LEARNING_KEY, fetchKey, {
    refreshInterval: LEARNING_REFRESH_MS,
    shouldRetryOnError: false,
  });
  const state = learningCardState(data, Boolean(error) && data === undefined);
  return (
    <Card tone="ledger">
      <div className="flex flex-col gap-2" data-learning-card={state.kind}>
        <p className="ruvo-eyebrow">What Ruvo learned</p>
        <h2 className="ruvo-serif text-heading text-ruvo-text">Weekly suggestions</h2>
        {state.kind === 'loading' ? (
          <p className="text-body text-ruvo-text-secondary">Checking last week…</p>
        ) : state.kind === 'unavailable' ? (
          <p className="text-body text-ruvo-text-secondary">
            Suggestions couldn&apos;t be checked just now — open the{' '}
            <Link href={routePath('learning')} className="text-ruvo-brass hover:text-ruvo-text">
              Learning page
            </Link>{' '}
            to see them.
          </p>
        ) : state.kind === 'off' ? (
          <>
            <p className="font-semibold text-ruvo-text">Weekly learning is off</p>
            <p className="text-body text-ruvo-text-secondary">
              Ruvo can suggest FAQ and hours updates from last week&apos;s owner replies. Nothing is saved until you
              accept.
            </p>
            <LearningLink>Open Learning</LearningLink>
          </>
        ) : state.kind === 'quiet' ? (
          <>
            <p className="font-semibold text-ruvo-text">Nothing new this week</p>
            <p className="text-body text-ruvo-text-secondary">
              When a customer asks something you already answered, Ruvo will queue a suggestion here.
            </p>
            <LearningLink>Open Learning</LearningLink>
          </>
        ) : (
          <>
            <p className="font-semibold text-ruvo-text">{state.title}</p>
            <p className="text-body text-ruvo-text-secondary">{state.waiting}</p>
            <LearningLink>Review</LearningLink>
          </>
        )}
      </div>
    </Card>
  );
}
