'use client';

import { usePathname, useSearchParams } from 'next/navigation';
import { placeholderValue, type PlaceholderRoute } from '@/lib/placeholder';
import { RouteLoading } from './route-loading';

/** The loading state of a placeholder route, carrying the value the route read from its address. */
export function PlaceholderRouteLoading({ route }: { route: PlaceholderRoute }) {
  const pathname = usePathname() ?? '';
  const search = useSearchParams()?.toString() ?? '';
  return <RouteLoading route={route} value={placeholderValue(route, pathname, search)} />;
}
