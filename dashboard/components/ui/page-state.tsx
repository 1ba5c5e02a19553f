import type { ReactNode } from 'react';
import { EmptyStateCard } from './empty-state-card';
import { Skeleton } from './skeleton';

export interface PageStateProps {
  kind: 'loading' | 'error' | 'empty';
  title?: ReactNode;
  description?: ReactNode;
  action?: ReactNode;
}

const TEXTS = {
  error: { title: "Couldn't load this page", description: 'Check your internet and try again.' },
  empty: { title: 'Nothing here yet', description: 'When there is something to show, it lands here.' },
} as const;

/** The loading, error and empty states of a page. */
export function PageState({ kind, title, description, action }: PageStateProps) {
  if (kind === 'loading') {
    return (
      <div role="status" aria-label="Loading" className="flex flex-col gap-3">
        <Skeleton className="w-2/3" />
        <Skeleton />
        <Skeleton className="w-5/6" />
      </div>
    );
  }
  return (
    <EmptyStateCard
      title={title ?? TEXTS[kind].title}
      description={description ?? TEXTS[kind].description}
      cta={action}
    />
  );
}
