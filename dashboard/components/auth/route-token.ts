'use client';

import { usePathname, useSearchParams } from 'next/navigation';
import { placeholderValue, TOKEN_SEGMENT, type PlaceholderRoute } from '@/lib/placeholder';

/**
 * The token of a `/reset/<token>` or `/invite/<token>` address: `value` is what the address carries (for the
 * page's data attribute), `token` the one to use — never the export's own placeholder segment. Reading the query
 * keeps the screen out of the exported document, which knows only the placeholder.
 */
export function useRouteToken(route: Extract<PlaceholderRoute, 'reset' | 'invite'>) {
  useSearchParams();
  const value = placeholderValue(route, usePathname() ?? '', '');
  return { value, token: value === undefined || value === TOKEN_SEGMENT ? undefined : value };
}
