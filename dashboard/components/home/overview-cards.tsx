'use client';
// The four overview cards: what Ruvo is doing, the week's activity, the next booking and what Ruvo learned.
import Link from 'next/link';
import type { ReactNode } from 'react';
import { CountUp } from '@/components/ui/count-up';
import { relativeTime, weekdayAtTime } from '@/lib/format';
import {
  NOT_ENOUGH_DATA_TAIL,
  suggestionsWaiting,
  type HomeSummary,
  type InsightEntry,
  type LearningCard,
} from '@/lib/home/summary';
import { routePath } from '@/lib/routes';

const LINK = 'mt-auto text-body font-medium text-ruvo-brass hover:text-ruvo-text';

function OverviewCard({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="ruvo-glass flex flex-col gap-2 p-5">
      <h2 className="text-label font-semibold uppercase tracking-wide text-ruvo-text-secondary">{title}</h2>
      {children}
    </section>
  );
}

function StatusCard({ summary, now }: { summary: HomeSummary; now: number }) {
  const n = summary.activeConversations;
  return (
    <OverviewCard title="Ruvo status">
      <p className="text-body text-ruvo-text">
        {n > 0 ? `Currently handling ${n} ${n === 1 ? 'conversation' : 'conversations'}` : 'Watching for new messages'}
      </p>
      {summary.lastMessageAt ? (
        <p className="text-label text-ruvo-text-muted">Last activity {relativeTime(summary.lastMessageAt, now)}</p>
      ) : null}
      <Link href={routePath('conversations')} className={LINK}>
        See all conversations
      </Link>
    </OverviewCard>
  );
}

function ActivityCard({ insight, failed }: { insight: InsightEntry; failed: boolean }) {
  let body: ReactNode;
  if (failed)
    body = <p className="text-body text-ruvo-text-secondary">Couldn&apos;t load insights. We&apos;ll keep trying.</p>;
  else if (!insight.enoughData)
    body = (
      <p className="text-body text-ruvo-text-secondary">
        {insight.message}
        {NOT_ENOUGH_DATA_TAIL}
      </p>
    );
  else
    body = (
      <dl className="grid grid-cols-3 gap-2">
        {(
          [
            ['Conversations', insight.conversations],
            ['Bookings', insight.bookings],
            ['Outcomes', insight.outcomes],
          ] as const
        ).map(([label, value]) => (
          <div key={label} className="flex flex-col">
            <dd className="ruvo-tabular text-heading text-ruvo-text">
              <CountUp value={value} />
            </dd>
            <dt className="text-label text-ruvo-text-secondary">{label}</dt>
          </div>
        ))}
      </dl>
    );
  return (
    <OverviewCard title="This week's activity">
      {body}
      <Link href={routePath('conversations')} className={LINK}>
        Open inbox
      </Link>
    </OverviewCard>
  );
}

function NextAppointmentCard({ summary }: { summary: HomeSummary }) {
  const next = summary.nextAppointment;
  return (
    <OverviewCard title="Next appointment">
      {next ? (
        <>
          <p className="text-body font-semibold text-ruvo-text">{next.customerName}</p>
          {next.service ? <p className="text-body text-ruvo-text-secondary">{next.service}</p> : null}
          <p className="text-label text-ruvo-text-muted">{weekdayAtTime(next.startsAt)}</p>
        </>
      ) : (
        <p className="text-body text-ruvo-text-secondary">
          No upcoming appointments. Ruvo will let you know as soon as one is booked.
        </p>
      )}
      <Link href={routePath('appointments')} className={LINK}>
        View calendar
      </Link>
    </OverviewCard>
  );
}

function LearningOverviewCard({ card }: { card: LearningCard }) {
  const learning = routePath('learning');
  let body: ReactNode;
  let link = 'Open Learning';
  switch (card.kind) {
    case 'loading':
      body = <p className="text-body text-ruvo-text-secondary">Checking last week…</p>;
      break;
    case 'unavailable':
      body = (
        <p className="text-body text-ruvo-text-secondary">
          Open the Learning page to turn on weekly suggestions from your replies.
        </p>
      );
      break;
    case 'pending':
      link = 'Review';
      body = (
        <>
          <p className="text-body font-semibold text-ruvo-text">{card.title}</p>
          <p className="text-body text-ruvo-text-secondary">{suggestionsWaiting(card.count)}</p>
        </>
      );
      break;
    case 'quiet':
      body = (
        <>
          <p className="text-body font-semibold text-ruvo-text">Nothing new this week</p>
          <p className="text-body text-ruvo-text-secondary">
            When a customer asks something you already answered, Ruvo will queue a suggestion here.
          </p>
        </>
      );
      break;
    case 'off':
      body = (
        <>
          <p className="text-body font-semibold text-ruvo-text">Weekly learning is off</p>
          <p className="text-body text-ruvo-text-secondary">
            Ruvo can suggest FAQ and hours updates from last week&apos;s owner replies. Nothing is saved until you
            accept.
          </p>
        </>
      );
      break;
  }
  return (
    <OverviewCard title="What Ruvo learned">
      <p className="text-label text-ruvo-text-muted">Weekly suggestions</p>
      {body}
      <Link href={learning} className={LINK}>
        {link}
      </Link>
    </OverviewCard>
  );
}

export function OverviewCards(props: {
  summary: HomeSummary;
  insight: InsightEntry;
  insightFailed: boolean;
  learning: LearningCard;
  now: number;
}) {
  return (
    <div className="grid gap-4 md:grid-cols-2 xl:grid-cols-4">
      <StatusCard summary={props.summary} now={props.now} />
      <ActivityCard insight={props.insight} failed={props.insightFailed} />
      <NextAppointmentCard summary={props.summary} />
      <LearningOverviewCard card={props.learning} />
    </div>
  );
}
