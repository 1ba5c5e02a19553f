'use client';

import { useRouter } from 'next/navigation';
import { useEffect } from 'react';
import { useSWRConfig } from 'swr';
import { deepLinkAction, deepLinkPayloadText, revalidateDeepLinkKeys } from '@/lib/desktop/deep-links';
import { DEEP_LINK_EVENT, listen } from '@/lib/desktop/shell-bridge';
import { linksHeldForStartPage, noteLinkOpened } from '@/lib/desktop/start-link';
import { pageSessionStorage } from '@/lib/page-storage';

/**
 * Opens the screen of a `ruvo:` link the shell announces, through the client router so the caches stay. On the
 * start page a link waits: the start page routes first and then opens it (the shell announces the link a start
 * carries as soon as a page listens, which is while the start page is still deciding where to go).
 */
export function DeepLinkListener() {
  const router = useRouter();
  const { mutate } = useSWRConfig();
  useEffect(() => {
    let stop: (() => void) | undefined;
    let ended = false;
    listen(DEEP_LINK_EVENT, (event) => {
      if (linksHeldForStartPage()) return;
      const action = deepLinkAction(event.payload);
      if (!action) return;
      noteLinkOpened(pageSessionStorage(), deepLinkPayloadText(event.payload)!);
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
