'use client';
// What the home screen reads, each under its own key and refresh interval.
import useSWR from 'swr';
import { useWorkspaceSnapshot } from '@/components/settings/use-workspace-snapshot';
import { useDashboardSettings } from '@/components/settings/use-dashboard-settings';
import { fetchKey } from '@/lib/fetch-key';
import { HOME_KEY, INSIGHTS_KEY } from '@/lib/home/summary';

const SUMMARY_MS = 30_000;
const LISTS_MS = 60_000;
const NO_RETRY = { shouldRetryOnError: false } as const;

export function useHomeReads() {
  // The poll pauses while a read has failed, so a failed summary is retried on the poll's own beat, for as long
  // as the screen is open: the content comes back with the next good read.
  const summary = useSWR(HOME_KEY, fetchKey, {
    refreshInterval: SUMMARY_MS,
    onErrorRetry: (_error, _key, _config, revalidate, options) => {
      setTimeout(() => void revalidate(options), SUMMARY_MS);
    },
  });
  const appointments = useSWR('/v1/dashboard/appointments', fetchKey, { refreshInterval: LISTS_MS });
  const conversations = useSWR('/v1/dashboard/conversations', fetchKey, { refreshInterval: LISTS_MS });
  const settings = useDashboardSettings({ refreshInterval: SUMMARY_MS });
  const channels = useSWR('/v1/dashboard/channels', fetchKey, NO_RETRY);
  const byoNumber = useSWR('/v1/dashboard/byo-number', fetchKey, NO_RETRY);
  const insights = useSWR(INSIGHTS_KEY, fetchKey, { refreshInterval: LISTS_MS });
  const learning = useSWR('/v1/dashboard/learning', fetchKey, { refreshInterval: LISTS_MS, ...NO_RETRY });
  const snapshot = useWorkspaceSnapshot();
  return { summary, appointments, conversations, settings, channels, byoNumber, insights, learning, snapshot };
}
