'use client';
// The save of a settings screen, wired to the page's API client, toasts and keyed-fetch cache.
import { useCallback, useMemo, useState } from 'react';
import { useSWRConfig } from 'swr';
import { useToast } from '@/components/ui/toast';
import { api } from '@/lib/api';
import { createSettingsSaver, type SaveTexts } from '@/lib/settings/save';
import { SETTINGS_KEY, type WorkspaceSettings } from '@/lib/settings/types';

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
