import { route as routeOf, type RouteId } from '@/lib/routes';
import { PageContainer } from './ui/page-container';
import { PageHeader } from './ui/page-header';
import { PageState } from './ui/page-state';
import { Skeleton } from './ui/skeleton';

export interface RouteLoadingProps {
  /** The route, by its id in the route table. */
  route: RouteId;
  /** The value a placeholder route read from its address. */
  value?: string;
}

/** A route's loading state: its page header over placeholder blocks, until its screen takes over. */
export function RouteLoading({ route: id, value }: RouteLoadingProps) {
  const route = routeOf(id);
  return (
    <PageContainer data-route={route.path} data-route-value={value}>
      <PageHeader eyebrow={route.eyebrow} title={route.title} />
      <PageState kind="loading" />
      <div aria-hidden="true" className="grid gap-4 md:grid-cols-2">
        <Skeleton className="h-28 rounded-(--radius-lg)" />
        <Skeleton className="h-28 rounded-(--radius-lg)" />
      </div>
      <Skeleton className="h-48 rounded-(--radius-lg)" />
    </PageContainer>
  );
}
