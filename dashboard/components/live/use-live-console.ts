'use client';

import { useCallback, useEffect, useState, useSyncExternalStore } from 'react';
import { apiBase } from '@/lib/api';
import { authStore } from '@/lib/auth';
import { LiveConsoleSocket, type LiveConsoleDeps } from '@/lib/live/socket';
import { liveSocketUrl } from '@/lib/live/url';
import { isOnline } from '@/lib/offline/local-backend';

function pageDeps(): LiveConsoleDeps {
  return {
    // The browser's socket has the same members; its handlers are typed for its own event classes.
    WebSocket: globalThis.WebSocket as unknown as LiveConsoleDeps['WebSocket'],
    timers: {
      setTimeout: (run, ms) => window.setTimeout(run, ms),
      clearTimeout: (id) => window.clearTimeout(id as number),
      setInterval: (run, ms) => window.setInterval(run, ms),
      clearInterval: (id) => window.clearInterval(id as number),
    },
    token: () => authStore.getState().token,
    url: (sessionId, token) =>
      liveSocketUrl(apiBase(), { protocol: window.location.protocol, host: window.location.host }, sessionId, token),
    online: isOnline,
    now: () => Date.now(),
  };
}

/** The console's one socket for `sessionId`, started while the screen shows it; its state follows every frame. */
export function useLiveConsole(sessionId: string) {
  const [live] = useState(() => new LiveConsoleSocket(pageDeps()));
  const subscribe = useCallback((onChange: () => void) => live.subscribe(onChange), [live]);
  const read = useCallback(() => live.state, [live]);
  const state = useSyncExternalStore(subscribe, read, read);
  useEffect(() => {
    live.start(sessionId);
    return () => live.stop();
  }, [live, sessionId]);
  return { live, state };
}
