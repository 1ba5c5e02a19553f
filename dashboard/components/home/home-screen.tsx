'use client';
// Home: the owner's daily overview. Only the summary read decides between skeleton, welcome, error and content;
// every other read only fills or hides its own section.
import Link from 'next/link';
import { useUser } from '@/components/auth/use-auth-store';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { PageHeaderWithNext } from '@/components/ui/page-header-with-next';
import { Skeleton } from '@/components/ui/skeleton';
import { readConversations, recentActivity } from '@/lib/home/activity';
import { readAttention, visibleAttention } from '@/lib/home/attention';
import { setupChecklist } from '@/lib/home/checklist';
import { lastSevenDaysDollars, readAppointments, todayOnTheBooks } from '@/lib/home/schedule';
import { insightEntry, learningCard, readHomeSummary } from '@/lib/home/summary';
import { onboardingFlagSet, welcomeTitle } from '@/lib/home/welcome';
import { pageLocalStorage } from '@/lib/page-storage';
import { routePath } from '@/lib/routes';
import type { IntegrationSources } from '@/lib/settings/integrations';
import { AttentionList } from './attention-list';
import { ConnectAccounts } from './connect-accounts';
import { FigureCards } from './figure-cards';
import { HomeChecklist } from './home-checklist';
import { OverviewCards } from './overview-cards';
import { RecentActivity } from './recent-activity';
import { RevenueCard } from './revenue-card';
import { TodayList } from './today-list';
import { useHomeReads } from './use-home-reads';

const WELCOME_TEXT =
  "You're all set. The first time a customer texts, calls, or fills out your website form, Ruvo will start handling it and the stats on this page will fill in. Nothing for you to do right now — check back after your next call or message.";

function HomeSkeleton() {
  return (
    <div role="status" aria-label="Loading" data-home-skeleton className="flex flex-col gap-4">
      <Skeleton className="h-48 rounded-(--radius-lg)" />
      <div className="grid gap-4 md:grid-cols-2 xl:grid-cols-4">
        {[0, 1, 2, 3].map((key) => (
          <Skeleton key={key} className="h-32 rounded-(--radius-lg)" />
        ))}
      </div>
      <Skeleton className="h-40 rounded-(--radius-lg)" />
    </div>
  );
}

function HomeHeader() {
  return (
    <PageHeaderWithNext
      eyebrow="Today"
      title="Home"
      kicker="The two or three things that need you. Everything else can wait."
      action={
        <Link
          href={routePath('conversations')}
          className="ruvo-button-ghost inline-flex min-h-11 items-center justify-center px-4 text-body"
        >
          Open inbox
        </Link>
      }
    />
  );
}

export function HomeScreen() {
  const reads = useHomeReads();
  const user = useUser();
  const storage = pageLocalStorage();
  const onboardingFlag = onboardingFlagSet(storage);

  if (reads.summary.error) {
    return (
      <PageContainer wide data-screen="home">
        <HomeHeader />
        {onboardingFlag ? (
          <EmptyStateCard title={welcomeTitle(storage)} description={WELCOME_TEXT} />
        ) : (
          <EmptyStateCard
            title="We couldn't load your home screen"
            description="Check your internet connection. We'll keep trying in the background — your data will appear as soon as we reach Ruvo."
          />
        )}
      </PageContainer>
    );
  }
  if (reads.summary.data === undefined) {
    return (
      <PageContainer wide data-screen="home">
        <HomeHeader />
        <HomeSkeleton />
      </PageContainer>
    );
  }

  const now = Date.now();
  const summary = readHomeSummary(reads.summary.data);
  const record = reads.settings.data;
  const mode = reads.snapshot.mode;
  const appointments = readAppointments(reads.appointments.data);
  const checklist = setupChecklist({
    settings: record,
    userBusinessName: user?.business_name,
    summaryBusinessName: summary.businessName,
    channels: reads.channels.data,
    byoNumber: reads.byoNumber.data,
    mode,
    onboardingFlag,
  });
  const attention = visibleAttention(readAttention(summary.attention), mode);
  const insight = insightEntry(reads.insights.data, summary.clientId);
  const learning = learningCard(reads.learning.data, {
    loading: reads.learning.isLoading,
    failed: Boolean(reads.learning.error),
  });
  const activity = recentActivity(readConversations(reads.conversations.data), appointments);

  return (
    <PageContainer wide data-screen="home">
      <HomeHeader />
      {summary.mock ? (
        <p role="note" data-demo-banner className="ruvo-glass px-4 py-3 text-body text-ruvo-text-secondary">
          <span className="font-semibold text-ruvo-brass">Demo workspace</span> — your live numbers will replace these
          once Ruvo is wired in.
        </p>
      ) : null}
      <HomeChecklist view={checklist} />
      <RevenueCard summary={summary} profession={record?.settings?.primary_profession} now={now} />
      <AttentionList items={attention} />
      {record ? <ConnectAccounts sources={record as IntegrationSources} /> : null}
      <TodayList appointments={todayOnTheBooks(appointments, now)} />
      <OverviewCards
        summary={summary}
        insight={insight}
        insightFailed={Boolean(reads.insights.error)}
        learning={learning}
        now={now}
      />
      <FigureCards
        weekDollars={lastSevenDaysDollars(appointments, now)}
        activeThreads={summary.activeConversations}
        reviewsAsked={summary.revenue.reviewsRequested}
      />
      <RecentActivity entries={activity} now={now} />
      <p className="text-center text-label text-ruvo-text-muted">
        Ruvo is on duty for {summary.businessName}.{' '}
        <span className="ml-1 rounded-full bg-ruvo-surface-2 px-2 py-0.5 text-[10px] uppercase tracking-wide">
          always
        </span>
      </p>
    </PageContainer>
  );
}
