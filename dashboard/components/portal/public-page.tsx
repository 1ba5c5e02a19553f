import type { ReactNode } from 'react';
import { EmptyStateCard } from '@/components/ui/empty-state-card';
import { PageContainer } from '@/components/ui/page-container';
import { Skeleton } from '@/components/ui/skeleton';

/** The column of a customer's page: no dashboard around it. */
export function PublicPage({ screen, children }: { screen: string; children?: ReactNode }) {
  return (
    <main className="min-h-dvh">
      <PageContainer data-screen={screen}>{children}</PageContainer>
    </main>
  );
}

/** What a customer's page shows while its address is read or its view loads. */
export function PublicPagePlaceholder({ screen }: { screen: string }) {
  return (
    <PublicPage screen={screen}>
      <div role="status" aria-label="Loading">
        <Skeleton className="h-40 rounded-(--radius-lg)" />
      </div>
    </PublicPage>
  );
}

export function PublicNotice({ screen, title, text }: { screen: string; title: string; text: string }) {
  return (
    <PublicPage screen={screen}>
      <EmptyStateCard title={title} description={text} />
    </PublicPage>
  );
}
