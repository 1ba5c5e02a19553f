import { Suspense, type ReactNode } from 'react';
import type { RouteId } from '@/lib/routes';
import { RouteLoading } from './route-loading';

/**
 * A screen that reads its address (query or segment) in the page. The exported document cannot know the address,
 * so it holds the route's loading state, and the screen takes over as soon as the page runs.
 */
export function AddressReadingRoute({ route, children }: { route: RouteId; children: ReactNode }) {
  return <Suspense fallback={<RouteLoading route={route} />}>{children}</Suspense>;
}
