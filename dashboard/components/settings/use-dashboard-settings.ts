'use client';
// The settings record as screens read it: one cached copy under /v1/dashboard/settings.
import useSWR, { type SWRConfiguration } from 'swr';
import { fetchKey } from '@/lib/fetch-key';
import { SETTINGS_KEY, type DashboardSettings } from '@/lib/settings/types';

/** Reads the record with the cache's defaults and no refetch on focus; `options` may add more (the hub: no polling). */
export function useDashboardSettings(options: SWRConfiguration<DashboardSettings> = {}) {
  return useSWR<DashboardSettings>(SETTINGS_KEY, fetchKey, { revalidateOnFocus: false, ...options });
}
