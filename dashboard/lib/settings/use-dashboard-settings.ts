'use client';
// The settings record as screens read and save it: one cached copy under /v1/dashboard/settings.
import { useCallback, useMemo, useState } from 'react';
import useSWR, { useSWRConfig, type SWRConfiguration } from 'swr';
import { useToast } from '@/components/ui/toast';
import { api } from '../api';
import { fetchKey } from '../fetch-key';
import { createSettingsSaver, type SaveTexts } from './save';
import { SETTINGS_KEY, type DashboardSettings, type WorkspaceSettings } from './types';

/** Reads the record with the cache's defaults and no refetch on focus; `options` may add more (the hub: no polling). */
export function useDashboardSettings(options: SWRConfiguration<DashboardSettings> = {}) {
  return useSWR<DashboardSettings>(SETTINGS_KEY, fetchKey, { revalidateOnFocus: false, ...options });
}

/** The save of a settings screen: `save(body, texts)` and `saving` while it runs (repeat submits are ignored). */
export function useSettingsSave(options: { requireNetwork?: boolean } = {}) {
  const push = useToast();
  const { mutate } = useSWRConfig();
  const [saving, setSaving] = useState(false);
  const { requireNetwork } = options;
  const saver = useMemo(
    () =>
      createSettingsSaver(
        {
          patch: (body) => api.patchSettings(body, { requireNetwork }),
          push,
          revalidate: () => mutate(SETTINGS_KEY),
        },
        setSaving,
      ),
    [push, mutate, requireNetwork],
  );
  const save = useCallback((body: WorkspaceSettings, texts: SaveTexts) => saver.save(body, texts), [saver]);
  return { save, saving };
}
