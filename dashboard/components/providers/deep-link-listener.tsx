'use client';

import { useRouter } from 'next/navigation';
import { useEffect } from 'react';
import { useSWRConfig } from 'swr';
import { deepLinkAction, revalidateDeepLinkKeys } from '@/lib/desktop/deep-links';
import { DEEP_LINK_EVENT, listen } from '@/lib/desktop/shell-bridge';

/** Opens the screen of a `ruvo:` link the shell announces, through the client router so the caches stay. */
export function DeepLinkListener() {
  const router = useRouter();
  const { mutate } = useSWRConfig();
  useEffect(() => {
    let stop: (() => void) | undefined;
    let ended = false;
    listen(DEEP_LINK_EVENT, (event) => {
      const action = deepLinkAction(event.payload);
      if (!action) return;
      // A single argument revalidates without touching the cached data.
      if (action.revalidate) void revalidateDeepLinkKeys((matches) => mutate(matches)).catch(() => {});
      router.replace(action.route);
    })
      .then((unlisten) => {
        if (ended) unlisten();
        else stop = unlisten;
      })
      .catch(() => {
        // Outside the shell there are no deep links.
      });
    return () => {
      ended = true;
      stop?.();
    };
  }, [router, mutate]);
  return null;
}
