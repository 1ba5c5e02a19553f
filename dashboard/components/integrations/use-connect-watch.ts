'use client';
// The connect watch of the integrations screen: while it runs, the settings record is reloaded on its beat.
import { useCallback, useEffect, useState } from 'react';
import { useSWRConfig } from 'swr';
import { CONNECT_WATCH_INTERVAL_MS, CONNECT_WATCH_SPAN_MS, connectWatchRunning } from '@/lib/settings/connect-watch';
import { SETTINGS_KEY } from '@/lib/settings/types';

/** `start()` begins the watch (a running watch is not extended); leaving the screen stops it. */
export function useConnectWatch() {
  const { mutate } = useSWRConfig();
  const [startedAt, setStartedAt] = useState<number | null>(null);

  const start = useCallback(() => setStartedAt((current) => current ?? Date.now()), []);

  useEffect(() => {
    if (startedAt === null) return;
    const beat = setInterval(() => {
      if (connectWatchRunning(startedAt, Date.now())) void mutate(SETTINGS_KEY).catch(() => {});
      else setStartedAt(null);
    }, CONNECT_WATCH_INTERVAL_MS);
    const end = setTimeout(() => setStartedAt(null), Math.max(0, startedAt + CONNECT_WATCH_SPAN_MS - Date.now()));
    return () => {
      clearInterval(beat);
      clearTimeout(end);
    };
  }, [startedAt, mutate]);

  return { running: startedAt !== null, start };
}
